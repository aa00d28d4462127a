/*
 * Lets a script read, change and check the player's model by dotted paths. A path is resolved to a
 * Field, starting either at the model itself or at a record picked by kind and id, and the field
 * then decides how the script's text becomes JSON. Setting and checking share that conversion, so
 * a value is written the same way in both.
 */
#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "model/cloud/GiftsModel.h"

namespace vantor {
namespace {

/// The model keeps these records in maps, which a script reaches by their ids.
std::optional<Field> RecordOf(const std::string& kind, int id)
{
    if (kind == "Plot")
        return Field(CurrentModel().GetOrCreateMapPlotData(id));
    if (kind == "Progress")
        return Field(CurrentModel().GetOrCreateBuildingProgressData(id));
    if (kind == "Building")
        return Field(CurrentModel().GetBuildingLevelData(id));
    // An unknown kind is no error here: FieldAt then takes the whole path as fields of the model.
    return std::nullopt;
}

Field FieldAt(const std::string& path)
{
    const std::vector<std::string> steps = Split(path, '.');
    // A record needs a number as its second step, so a path of one step goes straight to the
    // model.
    const std::optional<int> id = steps.size() > 1 ? ParseInt(steps[1]) : std::nullopt;
    const std::optional<Field> record = id ? RecordOf(steps[0], *id) : std::nullopt;
    Field field = record.value_or(Field(CurrentModel()));
    // With "Plot.3.staffLevel" the kind and the id are used up and the walk starts at step 2;
    // without a record it starts at step 0.
    for (std::size_t step = record ? 2 : 0; step < steps.size(); ++step) {
        const FieldList fields = field.Fields();
        if (!fields.Find(steps[step]))
            Fail("the model has no {}", path);
        field = *fields.Find(steps[step]);
    }
    return field;
}

/// An amount is written as the game shows it, and a text or an enum's name needs no quotes.
Json ValueFor(const Field& field, const std::string& text)
{
    // Amounts are told by their type before the kind is asked, and pass through BigNumberModel to
    // take the form that ToJson gives them.
    if (field.As<Property<BigNumberModel>>() || field.As<BigNumberModel>())
        return ToJson(BigNumberModel(text));
    const EFieldKind kind = field.Kind();
    // Whatever is left, such as a number or a flag, has to be valid JSON.
    return kind == EFieldKind::Text || kind == EFieldKind::Enum || kind == EFieldKind::Date ? text : Json::Parse(text);
}

bool IsLess(const Field& field, const Json& a, const Json& b)
{
    // Dates are compared as times and plain numbers as doubles; the rest is read as big numbers.
    // Both sides must have the same form, since a alone is tested for being a number.
    if (field.Kind() == EFieldKind::Date)
        return DateTime::Parse(a.AsText()).value() < DateTime::Parse(b.AsText()).value();
    return a.IsNumber() ? a.AsDouble() < b.AsDouble() : FromJson<BigNumberModel>(a) < FromJson<BigNumberModel>(b);
}

const Command set("set", [](Driver&, Words& words) {
    const Field field = FieldAt(words.Next());
    field.Read(ValueFor(field, words.Text()));
});

const Command gift("gift", [](Driver& driver, Words& words) {
    const std::string table = words.Next();
    // The table's name fills two fields of the gift.
    Connector::I()->DB().Save(
        GiftsModel{Connector::CurrentID(), table, EGiftType::EventGift, table}, [] {}, nullptr);
    driver.Step(2);
});

const Command model("model", [](Driver&, Words& words) {
    CurrentModel().PrepareForSave();
    fmt::print("{}\n", (words.IsEmpty() ? Field(CurrentModel()) : FieldAt(words.Next())).Write().DumpIndented());
});

const Command expectModel("expect model", [](Driver&, Words& words) {
    const Field field = FieldAt(words.Next());
    const bool less = words.Skip("<");
    const bool more = words.Skip(">");
    words.Skip("=");
    const Json wanted = ValueFor(field, words.Text());
    const Json actual = field.Write();
    // "More" is "less" with the sides swapped: for "> 5" the question is whether 5 is less than
    // the actual value. With neither sign the two JSON values must be equal.
    if (!(less ? IsLess(field, actual, wanted) : more ? IsLess(field, wanted, actual) : actual == wanted))
        Fail("it is {}", actual.Dump());
});

} // namespace
} // namespace vantor
