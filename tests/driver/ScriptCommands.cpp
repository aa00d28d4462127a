// What arranges a run, checks it and shows it.

#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Files.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

#include <algorithm>

namespace vantor {
namespace {

// In "until", the frames that pass between two tries of the check.
constexpr int FramesBetweenLooks = 3;

// The predicate holds the text by reference, so it must be used while that string is still alive.
auto Containing(const std::string& text)
{
    return [&text](const std::string& entry) { return entry.find(text) != std::string::npos; };
}

void ExpectAmong(const std::vector<std::string>& entries, const std::string& text, std::string_view what)
{
    if (std::ranges::none_of(entries, Containing(text)))
        Fail("no {} has \"{}\"", what, text);
}

/// Why the check does not hold, if it does not.
std::optional<std::string> Objection(Driver& driver, const std::string& check)
{
    // A failed check throws, and its message becomes the result; a check that holds gives nothing.
    try {
        driver.RunLine("expect " + check);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        // A misspelt check is not a failed one. Without this, "expect no" would pass on any typing
        // error and "until" would wait for its whole limit.
        if (std::string_view(error.what()).starts_with("there is no command"))
            throw;
        return error.what();
    }
}

std::vector<SeenNode> Showing()
{
    std::vector<SeenNode> seen;
    Camera::Instance().Look(seen);
    // Drops what is fully transparent and what has its centre outside its clip, so an entry
    // scrolled more than halfway out of a list does not count as showing.
    std::erase_if(seen, [](const SeenNode& entry) {
        return entry.opacity <= 0 || !entry.clip.Contains(entry.node->WorldRect().Centre());
    });
    return seen;
}

void CheckTexts(Driver& driver)
{
    // Findings are added to the driver's errors and not thrown, so one look reports all the bad
    // texts. A text with both troubles is reported as overflowing.
    for (const SeenNode& seen : Showing())
        if (Text* text = seen.node->Get<Text>(); text && (text->Overflows() || text->HasMissingGlyphs()))
            driver.errors.push_back(fmt::format("{} {}: \"{}\"", seen.node->Path(),
                                                text->Overflows() ? "overflows" : "lacks a glyph", text->Value()));
}

const Command expectFit("expect fit", [](Driver& driver, Words&) { CheckTexts(driver); });

const Command include("include", [](Driver& driver, Words& words) {
    // The name is taken relative to the driver's script folder, also when the including script was
    // itself included.
    const std::string file = driver.scriptFolder + "/" + words.Next();
    const std::optional<std::string> script = ReadFile(file);
    if (!script)
        Fail("cannot read {}", file);
    driver.RunScript(file, *script);
});

/// An `if` among the lines governs all that follow it.
void RunLines(Driver& driver, const std::vector<std::string>& lines)
{
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // The rest is joined again and run as one line. From "a", "if b", "c" this runs "a" and
        // then "if b;c", which the "if" command splits once more.
        if (Trim(*line).starts_with("if "))
            return driver.RunLine(Join({line, lines.end()}, ";"));
        driver.RunLine(*line);
    }
}

const Command repeat("repeat", [](Driver& driver, Words& words) {
    // What is no number throws here; zero or less runs nothing.
    const int times = ParseInt(words.Next()).value();
    const std::vector<std::string> lines = Split(words.Rest(), ';');
    for (int i = 0; i < times; ++i)
        RunLines(driver, lines);
});

const Command when("if", [](Driver& driver, Words& words) {
    const std::vector<std::string> lines = Split(words.Rest(), ';');
    // The first part is the check and the others are what it governs. A check that fails skips
    // them without an error.
    if (!Objection(driver, lines[0]))
        RunLines(driver, {lines.begin() + 1, lines.end()});
});

const Command settings("settings", [](Driver&, Words& words) { Settings::Apply(Json::Parse(words.Rest())); });

const Command engagements("engagements", [](Driver& driver, Words& words) {
    // A file that cannot be read ends the command here, as value() throws on an empty optional.
    const std::string answers = ReadFile(driver.scriptFolder + "/" + words.Next()).value();
    // The file's content is handed over as one text, not as parsed JSON.
    Settings::Apply(Json::Object({{"analytics", Json::Object({{"engagements", answers}})}}));
});

const Command file("file", [](Driver&, Words& words) {
    const std::string name = words.Next();
    // A name alone removes the file; anything after it becomes the new content. The cast gives
    // both branches of the conditional the type void.
    words.IsEmpty() ? DataFolder::Remove(name) : static_cast<void>(DataFolder::Write(name, words.Rest()));
});

const Command show("show", [](Driver& driver, Words& words) {
    Node& shown = Prefab::Load(words.Next()).Instantiate(Scene::Current().Root().At("Interface"));
    shown.order = 20000;
    shown.layer = ECameraLayer::Default;
    // Activated explicitly, so a prefab that was saved inactive shows too.
    shown.SetActive(true);
    driver.Step();
});

const Command forget("forget", [](Driver& driver, Words&) {
    // Empties what the checks for logs, sounds, links, events and calls look through, so that
    // later checks see new entries alone. The driver's errors are kept.
    driver.messages = driver.sounds = driver.links = {};
    driver.calls.clear();
});

const Command until("until", [](Driver& driver, Words& words) {
    // Thirty seconds unless the line says otherwise, as in "until within 2m ...".
    const TimeSpan limit = words.Skip("within") ? words.Duration() : TimeSpan::FromSeconds(30);
    std::string check = words.Rest();
    // A single word is short for a node: "until Plot0" checks "node Plot0". The check is read
    // through a second Words, which leaves the text itself whole.
    if (Words one(check); !one.Next().empty() && one.IsEmpty())
        check = "node " + check;
    // The check runs once before any frame is stepped. The limit is looked at after a failed try,
    // so there is one last try once the time is over.
    for (const DateTime end = driver.now + limit; const auto objection = Objection(driver, check);) {
        if (driver.now > end)
            Fail("gave up: {}", *objection);
        driver.Step(FramesBetweenLooks);
    }
});

const Command expectNo("expect no", [](Driver& driver, Words& words) {
    // Passes on whatever objection the check raises, except that an unknown command is still an
    // error.
    if (!Objection(driver, words.Rest()))
        Fail("but there is");
});

const Command expectNode("expect node", [](Driver&, Words& words) { Driver::Require(words.Next()); });

const Command expectTappable("expect tappable", [](Driver&, Words& words) {
    // A node that exists but gives no point to tap, for example because something covers it, fails
    // here.
    if (const Node& node = Driver::Require(words.Next()); !Driver::ReachOf(node))
        Fail("{} does not take the pointer", node.Path());
});

const Command expectApart("expect apart", [](Driver&, Words& words) {
    const Node& one = Driver::Require(words.Next());
    const Node& other = Driver::Require(words.Next());
    // Compares the world rectangles, whether or not the nodes are visible.
    if (!one.WorldRect().Intersection(other.WorldRect()).IsEmpty())
        Fail("{} and {} meet", one.Path(), other.Path());
});

const Command expectText("expect text", [](Driver&, Words& words) {
    const std::string shown = Driver::TextOf(Driver::Require(words.Next()));
    const bool part = words.Skip("contains");
    // A whole text is compared with the blanks around it trimmed; with "contains" the shown text
    // is searched as it is.
    if (const std::string wanted = words.Text(); part ? !Containing(wanted)(shown) : Trim(shown) != wanted)
        Fail("it shows \"{}\"", shown);
});

const Command expectLog("expect log", [](Driver& driver, Words& words) {
    const std::string text = words.Text();
    ExpectAmong(driver.messages, text, "message");
    // The script has announced these errors, so they no longer count. When no message has the
    // text, the check has already failed and the errors stay.
    std::erase_if(driver.errors, Containing(text));
});

const Command expectSound("expect sound",
                          [](Driver& driver, Words& words) { ExpectAmong(driver.sounds, words.Text(), "sound"); });

const Command expectLink("expect link",
                         [](Driver& driver, Words& words) { ExpectAmong(driver.links, words.Text(), "link"); });

const Command expectFile("expect file", [](Driver&, Words& words) {
    if (const std::string name = words.Next(); !DataFolder::Exists(name))
        Fail("the data folder has no {}", name);
});

const Command expectQuit("expect quit", [](Driver&, Words&) {
    if (!Scene::Current().IsQuitRequested())
        Fail("the game goes on");
});

const Command tree("tree", [](Driver&, Words& words) {
    // Without a name the whole scene is listed.
    const Node& top = words.IsEmpty() ? Scene::Current().Root() : Driver::Require(words.Next());
    for (const SeenNode& seen : Showing()) {
        const Node& node = *seen.node;
        const Text* text = node.Get<Text>();
        const Rect area = node.WorldRect();
        // Skips pure containers: a node is printed when it has a text, takes the pointer or blocks
        // it. One of 40 by 20 centred at 100, 50 ends in "@100,50 40x20", followed by its text if
        // it has one.
        if (node.IsWithin(top) && (text || node.Get<PointerTarget>() || node.BlocksPointer()))
            fmt::print("{} @{:.0f},{:.0f} {:.0f}x{:.0f}{}\n", node.Path(), area.Centre().x, area.Centre().y,
                       area.Size().x, area.Size().y, text ? " \"" + PlainText(text->Value()) + "\"" : "");
    }
});

const Command shot("shot", [](Driver& driver, Words& words) {
    // The picture is written before the texts are checked, so it is there to look at when they are
    // found wanting.
    ReplaceFile(words.Next(), Camera::Instance().Capture().EncodePng());
    CheckTexts(driver);
});

} // namespace
} // namespace vantor
