// The developer console, worked with the pointer and the keys.

#include "driver/Driver.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

namespace vantor {
namespace {

// Scrolls the control into view and taps it. The frame in between lets the scrolling take effect
// before a free point is sought.
void Reach(Driver& driver, const Node& control)
{
    Ref(control.GetInParents<ScrollView>())->ScrollTo(control);
    driver.Step();
    const std::optional<Vec2> point = Driver::ReachOf(control);
    if (!point)
        Fail("{} is covered", control.Path());
    driver.Tap(*point);
}

// Keys and text name no receiver, so the field is tapped first.
void Fill(Driver& driver, const Node& field, std::string text)
{
    Reach(driver, field);
    Input::Instance().ReportKey(EKey::Delete);
    Input::Instance().ReportText(std::move(text));
    driver.Step();
}

const Command section("section",
                      [](Driver& driver, Words& words) { Reach(driver, Driver::Require("text:" + words.Text())); });

// In a row with a Choice, the word after the row's name picks the entry of the dropdown list.
const Command cheat("cheat", [](Driver& driver, Words& words) {
    const Node& row = Driver::Require(words.Next());
    if (const Node* choice = row.Find("Choice")) {
        Reach(driver, *choice);
        Reach(driver, Driver::Require("DropdownList/" + words.Next()));
    }
    // Remaining words fill the fields in this order. A field without a word is left as it is, and
    // a third word fails the line in RunLine.
    for (const char* field : {"Input", "SecondInput"})
        if (!words.IsEmpty())
            Fill(driver, row.At(field), words.Next());
    Reach(driver, row.At("Run"));
});

} // namespace
} // namespace vantor
