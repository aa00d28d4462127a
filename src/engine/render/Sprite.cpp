/*
 * Turns the JSON indexes of the atlases into sprites that share one texture per page, and finds
 * them again by name. The first lookup or definition builds the catalogue; from then on finding
 * and defining work on the same map. A sprite made from a bitmap gets a texture of its own and
 * stays out of that map until it is defined under a name.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Bindings.h"
#include "engine/serial/Resources.h"

namespace vantor {

/// Every named sprite, read from the atlases' indexes when the first is asked for.
class SpriteCatalogue {
public:
    static std::map<std::string, Sprite, std::less<>>& Sprites()
    {
        static SpriteCatalogue catalogue;
        return catalogue.sprites;
    }

private:
    SpriteCatalogue()
    {
        for (const std::string& path : Resources::List("Atlases"))
            if (path.ends_with(".json"))
                AddIndex(Resources::ReadJson(path));
    }

    void AddIndex(const Json& index)
    {
        // A name that occurs in two indexes keeps the entry read last.
        for (const auto& [name, entry] : index["sprites"].Members())
            sprites[name].data = std::make_shared<SpriteData>(Describe(name, entry));
    }

    // An entry must give four numbers each for its area and trim; an empty slice or opaque part
    // leaves the default rectangle.
    SpriteData Describe(const std::string& name, const Json& entry)
    {
        const auto numbers = [&](std::string_view key) { return FromJson<std::vector<float>>(entry[key]); };
        const std::vector<float> area = numbers("area");
        const std::vector<float> trim = numbers("trim");
        const auto page = FromJson<Vec2>(entry["pageSize"]);

        SpriteData data{name, PageNamed(entry["page"].AsText())};
        // The index measures from the page's top. On a 100×100 page, area 10, 20, 30, 40 gives
        // (0.1, 0.6) as the bottom left and (0.4, 0.2) as the top right.
        data.uv = {{area[0] / page.x, (area[1] + area[3]) / page.y}, {(area[0] + area[2]) / page.x, area[1] / page.y}};
        data.texels = {area[2], area[3]};
        data.size = FromJson<Vec2>(entry["size"]);
        data.pivot = FromJson<Vec2>(entry["pivot"]);
        // Flipped so that y runs up: 0.1, 0.2, 0.9, 0.7 becomes (0.1, 0.3) to (0.9, 0.8).
        data.trim = {{trim[0], 1 - trim[3]}, {trim[2], 1 - trim[1]}};
        if (const std::vector<float> slice = numbers("slice"); !slice.empty())
            data.borders = {{slice[0], slice[3]}, {slice[2], slice[1]}};
        if (const std::vector<float> opaque = numbers("opaque"); !opaque.empty())
            data.opaque = {{opaque[0], 1 - opaque[3]}, {opaque[2], 1 - opaque[1]}};
        return data;
    }

    std::shared_ptr<Texture> PageNamed(const std::string& path)
    {
        // A reference into the map, so that the assignment below also stores the new page for
        // later sprites.
        std::shared_ptr<Texture>& page = pages[path];
        return page ? page : page = std::make_shared<Texture>(Resources::FileOf(path).value_or(path));
    }

    std::map<std::string, std::shared_ptr<Texture>> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

Sprite::Sprite(Bitmap bitmap, Vec2 pivot)
{
    // Taken before the bitmap is moved into the texture.
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    data = std::make_shared<SpriteData>(SpriteData{
        .texture = std::make_shared<Texture>(std::move(bitmap)), .texels = size, .size = size, .pivot = pivot});
}

Sprite Sprite::Find(std::string_view name)
{
    const auto found = SpriteCatalogue::Sprites().find(name);
    return found == SpriteCatalogue::Sprites().end() ? Sprite() : found->second;
}

Sprite Sprite::Named(std::string_view name)
{
    Sprite sprite = Find(name);
    if (!sprite)
        Log::Error("There is no sprite \"{}\"", name);
    return sprite;
}

void Sprite::Define(std::string name, Sprite sprite)
{
    // Copies handed out earlier keep the old picture.
    SpriteCatalogue::Sprites()[std::move(name)] = std::move(sprite);
}

const Bitmap& Sprite::Pixels() const
{
    if (!data)
        ThrowMissingObject(typeid(Sprite));
    return data->texture->Pixels();
}

void Sprite::Prefetch() const
{
    if (data)
        data->texture->Prefetch();
}

bool Sprite::IsLoading() const
{
    return data && data->texture->IsLoading();
}

void Codec<Sprite>::Read(const Json& json, Sprite& sprite, JsonRules)
{
    const auto name = FromJson<std::string>(json);
    sprite = Sprite::Find(name);
    if (!sprite && !name.empty())
        throw JsonError(fmt::format("there is no sprite \"{}\"", name));
}

} // namespace vantor
