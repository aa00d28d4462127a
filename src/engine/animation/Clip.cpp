/*
 * Reads a clip's JSON into tracks, each a function that writes one property of one node for a
 * given time, and runs them in Pose. The node and property are resolved once, while reading.
 * Numbers go from a Curve straight to a setter; positions, flags, colours and sprites go through
 * IndexedTrack, which picks the neighbouring keys.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/Curve.h"
#include "engine/render/Image.h"

#include <algorithm>

namespace vantor {
namespace {

/// `rest` is the position that the template gave the node.
using NumberSetter = void (*)(Node& node, float value, Vec2 rest);

// Setters for one axis read the other back from the node, so that tracks for x and y can run side
// by side. The offsets count from `rest` and so do not pile up: a rest of 100 and a value of 5
// give 105 at each pose.
const std::map<std::string_view, NumberSetter> NumberProperties{
    {"x",
     [](Node& n, float v, Vec2) {
         n.SetPosition({v, n.Position().y});
     }},
    {"y",
     [](Node& n, float v, Vec2) {
         n.SetPosition({n.Position().x, v});
     }},
    {"offsetX",
     [](Node& n, float v, Vec2 rest) {
         n.SetPosition({rest.x + v, n.Position().y});
     }},
    {"offsetY",
     [](Node& n, float v, Vec2 rest) {
         n.SetPosition({n.Position().x, rest.y + v});
     }},
    {"scale", [](Node& n, float v, Vec2) { n.SetScale(v); }},
    {"scaleX",
     [](Node& n, float v, Vec2) {
         n.SetScale({v, n.Scale().y});
     }},
    {"scaleY",
     [](Node& n, float v, Vec2) {
         n.SetScale({n.Scale().x, v});
     }},
    {"rotation", [](Node& n, float v, Vec2) { n.SetRotation(v); }},
    {"rotationX",
     [](Node& n, float v, Vec2) {
         n.SetEulerAngles({v, n.EulerAngles().y, n.Rotation()});
     }},
    {"rotationY",
     [](Node& n, float v, Vec2) {
         n.SetEulerAngles({n.EulerAngles().x, v, n.Rotation()});
     }},
    {"width",
     [](Node& n, float v, Vec2) {
         n.SetSize({v, n.Size().y});
     }},
    {"height",
     [](Node& n, float v, Vec2) {
         n.SetSize({n.Size().x, v});
     }},
    {"opacity", [](Node& n, float v, Vec2) { n.opacity = v; }},
    {"fill", [](Node& n, float v, Vec2) { n.Require<Image>().fillAmount = v; }},
};

/// A track over values that are not numbers. Its curve runs through the keys' indices, and `apply` gets the two
/// values around that place and the way between them.
template <class Value, class Apply>
Clip::Track IndexedTrack(const Json& keys, Apply apply)
{
    Curve places;
    std::vector<Value> values;
    for (const Json& key : keys.Items()) {
        // The size before the push is this key's index, which becomes its value on the curve.
        places.keys.push_back(Curve::ReadKey(key, static_cast<float>(values.size())));
        values.push_back(FromJson<Value>(key.Items().at(1)));
    }
    return [places, values, apply](float time) {
        // Counts the keys already reached; the last of them is the one to start from. Before the
        // first key the count is 0, and max keeps the index from going negative.
        const auto passed = std::ranges::count_if(places.keys, [time](const auto& key) { return key.time <= time; });
        const auto from = std::max<std::ptrdiff_t>(passed - 1, 0);
        // With linear keys at 0, 1 and 2 s, a time of 1.5 passes two keys, so `from` is 1, the
        // curve gives 1.5 and the way is 0.5. After the last key both values are the last one and
        // the way is 0. An easing that overshoots takes the way outside 0 to 1.
        apply(values[from], values[std::min(from + 1, std::ssize(values) - 1)], places.Evaluate(time) - from);
    };
}

Clip::Track ReadTrack(Node& target, std::string_view property, const Json& keys)
{
    const Ref node(target);
    if (const auto found = NumberProperties.find(property); found != NumberProperties.end())
        return [node, set = found->second, curve = FromJson<Curve>(keys), rest = target.Position()](float time) {
            set(*node, curve.Evaluate(time), rest);
        };
    if (property == "position")
        return IndexedTrack<Vec2>(keys, [node](Vec2 a, Vec2 b, float t) { node->SetPosition(Mix(a, b, t)); });
    // Flags and sprites use just the first of the two values, so they switch at a key's own time,
    // whatever its easing.
    if (property == "active")
        return IndexedTrack<bool>(keys, [node](bool active, bool, float) { node->SetActive(active); });
    if (property == "color")
        return IndexedTrack<Color>(keys, [graphic = Ref(target.Require<Graphic>())](Color a, Color b, float t) {
            graphic->color = Mix(a, b, t);
        });
    if (property == "sprite")
        return IndexedTrack<Sprite>(keys, [image = Ref(target.Require<Image>())](const Sprite& sprite, const Sprite&,
                                                                                 float) { image->sprite = sprite; });
    throw JsonError("there is no property \"" + std::string(property) + "\"");
}

} // namespace

float Clip::Length() const
{
    float last = tracks.lastKey;
    for (const Moment& moment : events)
        last = std::max(last, moment.time);
    // A given length wins even over later keys and events: with a length of 1 and a last key at 2,
    // the clip ends at 1.
    return length > 0 ? length : last;
}

void Clip::Pose(float time) const
{
    for (const Track& track : tracks.all)
        track(time);
}

// A track is named "Node.property", or by the property alone for the animator's own node.
void Codec<Clip::Tracks>::Read(const Json& json, Clip::Tracks& tracks, JsonRules)
{
    for (const auto& [name, keys] : json.Members()) {
        // An empty list would leave an indexed track without a value to read, and has no last key
        // for the length.
        if (keys.Items().empty())
            continue;
        const std::size_t dot = name.rfind('.');
        // Without a dot, npos + 1 wraps to 0 and the whole name is the property: "x" gives the
        // node "." and "x". "Arm.x" gives "Arm" and "x".
        const std::string target = dot == name.npos || dot == 0 ? "." : name.substr(0, dot);
        tracks.all.push_back(ReadTrack(FindInTemplate(target, nullptr, typeid(Node)), name.substr(dot + 1), keys));
        // Looks at each track's last key alone, which relies on keys being written in the order of
        // time.
        tracks.lastKey = std::max(tracks.lastKey, keys.Items().back().Items().at(0).AsFloat());
    }
}

void Codec<Clip::Moment>::Read(const Json& json, Clip::Moment& moment, JsonRules)
{
    moment = {json.Items().at(0).AsFloat(), FromJson<Action>(json.Items().at(1))};
}

} // namespace vantor
