/*
 * Tests the interface from the pointer to the painted glyph, in a scene built from JSON. The
 * fixture owns an Input and a camera; Show builds a tree, and Stroke sends a pointer through it, a
 * frame for each point. Nodes with a Probe write what they receive into a shared diary, which the
 * tests compare with an expected line. Other tests ask the camera, the painter or the glyph atlas
 * directly. The atlas and the counters are shared by the whole process, so tests compare counts
 * before and after, and wait for the workers before they read a finished glyph.
 */
#include "engine/base/Counters.h"
#include "engine/base/Strings.h"
#include "engine/base/Worker.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/text/Typesetter.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "support/Probe.h"
#include "support/SceneTest.h"

#include <cmath>

namespace vantor {
namespace {

// The base class comes first, so its Build is ready when the camera member is initialised. Points
// in the tests are world units around the centre, and Stroke turns them into screen positions
// through this camera.
struct InterfaceTest : SceneTest {
    static constexpr int Finger = 0;

    Input input;
    Camera& camera = Build(R"({"Camera": {}})").Require<Camera>();

    Node& Show(std::string_view json)
    {
        Node& node = Build(json);
        // One frame lets the layouts settle. Taking the diary throws away what building caused, so
        // a test reads only what follows.
        Step();
        Probe::TakeDiary();
        return node;
    }

    /// Presses at the first point, moves through the others and lets go.
    std::string Stroke(int pointer, const std::vector<Vec2>& way)
    {
        input.ReportPress(pointer, camera.WorldToScreen(way.front()));
        // The first point is also reported as a move, so a stroke of a single point still has one
        // frame between its press and its release.
        for (const Vec2 point : way) {
            input.ReportMove(pointer, camera.WorldToScreen(point));
            input.Dispatch();
            Step();
        }
        input.ReportRelease(pointer, camera.WorldToScreen(way.back()));
        input.Dispatch();
        Step();
        return Probe::TakeDiary();
    }
};

TEST_F(InterfaceTest, AFastSwipeEntersEverythingOnItsWayOnce)
{
    Show(R"({"Row": {"spacing": 200}, "children": [{"name": "A", "size": 100, "Probe": {}},
             {"name": "B", "size": 100, "Probe": {}}, {"name": "C", "size": 100, "Probe": {}}]})");
    // The squares' centres lie 100 + 200 = 300 apart, so B is at 0 and no report falls on it; the
    // line between the two reports finds it. The release goes to A, which took the press, and
    // there is no click because the finger ended on C.
    EXPECT_EQ(Stroke(Finger, {{-300, 0}, {300, 0}}),
              "A enter held, A down, A exit, B enter held, B exit, C enter held, A up, C exit");
    // A mouse hovers, so its enter is not a held one, and it stays over B after the release where
    // a finger would exit.
    EXPECT_EQ(Stroke(Input::Mouse, {{0, 0}}), "B enter, B down, B up, B click");
}

TEST_F(InterfaceTest, ThePointerReachesOnlyWhatIsOnTopShownAndUnclipped)
{
    const Node& root = Show(R"({"children": [
        {"name": "Under", "size": 400, "Probe": {}},
        {"name": "Cover", "size": 100, "blocks": true, "layer": "Popup", "order": 1},
        {"size": 200, "clip": true, "children": [{"name": "Clipped", "size": 400, "Probe": {}}]},
        {"interactive": false, "order": 2, "children": [{"size": 400, "Probe": {}}]}]})");
    // The group of order 2 lies above the cover but is not interactive, so the pointer passes
    // through it.
    EXPECT_EQ(input.NodeAt({0, 0}), root.Find("Cover"));
    // 150 is within the 200 that Clipped reaches from the centre, but outside the 100 that its
    // parent's clip leaves.
    EXPECT_EQ(input.NodeAt({150, 0}), root.Find("Under"));
    // This mask leaves out the Popup layer, and with it the cover. Clipped comes after Under in
    // the tree, so it is the next one on top.
    camera.cullingMask = 1;
    EXPECT_EQ(input.NodeAt({0, 0}), root.Find("Clipped"));
}

// The picture last painted serves the frame's input, but not once what may take the pointer has changed under it, nor
// once a node of it has gone.
TEST_F(InterfaceTest, ThePointerSeesANodeThatShowedSinceThePicture)
{
    Node& root = Show(R"({"children": [{"name": "A", "size": 100, "Probe": {}},
        {"name": "Cover", "size": 100, "blocks": true, "active": false},
        {"name": "Pane", "size": 100}, {"name": "Caption", "Text": {"text": "B"}}]})");
    Painter painter;
    camera.Paint(painter);
    EXPECT_EQ(input.NodeAt({0, 0}), root.Find("A"));
    root.At("Cover").SetActive(true);
    // The picture still lacks the cover, yet the cover takes the stroke. It has no Probe, so the
    // diary stays empty.
    EXPECT_EQ(Stroke(Input::Mouse, {{0, 0}}), "");
    camera.Paint(painter);
    root.At("Cover").SetActive(false);
    EXPECT_EQ(Stroke(Input::Mouse, {{0, 0}}), "A enter, A down, A up, A click");

    camera.Paint(painter);
    root.At("Pane").SetBlocksPointer(true);
    // The mouse was left hovering over A by the last stroke. The pane that now blocks takes the
    // pointer from it, and the press lands on the pane.
    EXPECT_EQ(Stroke(Input::Mouse, {{0, 0}}), "A exit");
    // With the caption gone the pane still covers A, so nothing is heard. Only when the pane goes
    // too does the pointer reach A again.
    for (const auto& [gone, reached] : {std::pair("Caption", ""), {"Pane", "A enter, A down, A up, A click"}}) {
        camera.Paint(painter);
        root.At(gone).Destroy();
        scene->EndFrame();
        EXPECT_EQ(Stroke(Input::Mouse, {{0, 0}}), reached) << gone;
    }
}

// What the pointer sets off early in a frame's input can cover, or uncover, what it reaches later in the same frame.
TEST_F(InterfaceTest, ASwipeMeetsWhatItsPressHasShownInTheSameFrame)
{
    Node& root = Show(R"({"children": [{"Row": {"spacing": 200}, "children": [{"name": "A", "size": 100, "Probe": {}},
        {"name": "B", "size": 100, "Probe": {}}]}, {"name": "Cover", "size": [100, 100], "blocks": true,
        "active": false, "order": 1}]})");
    root.At("Cover").SetPosition({150, 0});
    Painter painter;
    camera.Paint(painter);
    // Each press turns the cover over B on or off, in the middle of the dispatch that carries the
    // later reports.
    const Subscription toggles = input.Pressed.Subscribe([&](Node*) {
        Node& cover = root.At("Cover");
        cover.SetActive(!cover.IsActive());
    });
    input.ReportPress(Finger, camera.WorldToScreen({-150, 0}));
    input.ReportMove(Finger, camera.WorldToScreen({150, 0}));
    input.ReportPress(Finger + 1, camera.WorldToScreen({150, 0}));
    input.ReportMove(Finger + 1, camera.WorldToScreen({160, 0}));
    // All four reports are handled in this one call. The first press shows the cover, so the first
    // finger's move to 150 leaves A and does not enter B. The second press finds the cover and
    // hides it, so the move to 160 enters B, which never gets a down.
    input.Dispatch();
    EXPECT_EQ(Probe::TakeDiary(), "A enter held, A down, A exit, B enter held");
}

// The counts by which the camera passes over a subtree follow every change of the tree and of what its nodes do.
TEST_F(InterfaceTest, TheCameraPassesOverOnlySubtreesThatNeitherDrawNorTakeThePointer)
{
    Node& root = Show(R"({"children": [
        {"name": "Quiet", "Row": {}, "children": [{"name": "Leaf"}]},
        {"name": "Label", "Text": {"text": "A"}},
        {"name": "Holder", "size": 200, "Row": {}, "children": [{"name": "Target", "size": 100, "Probe": {}}]}]})");
    Painter painter;
    camera.Paint(painter);
    // Names the nodes in the order the look gives them. The root and whatever lies outside it,
    // such as the camera, are left out.
    const auto listed = [&](ELook wanted) {
        std::vector<SeenNode> seen;
        camera.Look(seen, wanted);
        std::string names;
        for (const SeenNode& entry : seen)
            if (entry.node->IsWithin(root) && entry.node != &root)
                names += (names.empty() ? "" : " ") + entry.node->name;
        return names;
    };
    // Counts the drawers and pointer takers under every node of the scene afresh, and compares
    // them with the counts that the nodes keep. A wrong count would make the camera pass over
    // something visible, or walk a subtree for nothing.
    const auto countsHold = [&] {
        for (Node* node : Scene::Current().Root().Subtree()) {
            int drawers = 0;
            int pointerTakers = 0;
            for (const Node* below : node->Subtree()) {
                drawers += below->MayDraw();
                pointerTakers += below->MayTakePointer();
            }
            if (node->DrawersWithin() != drawers || node->PointerTakersWithin() != pointerTakers)
                return false;
        }
        return true;
    };
    EXPECT_EQ(listed(ELook::Everything), "Quiet Leaf Label Holder Target");
    // Holder has nothing of its own to show, but is listed because the way to Target leads through
    // it. Quiet and Leaf lead to nothing.
    EXPECT_EQ(listed(ELook::Picture), "Label Holder Target");
    EXPECT_EQ(listed(ELook::Pointer), "Holder Target");
    EXPECT_TRUE(countsHold());

    // Each change builds on the ones before. Label under Leaf brings Quiet and Leaf into the
    // picture, and Target's move to Quiet takes Holder out of it. Once Holder blocks the pointer
    // it is in both looks, since the picture also serves the input. Leaf drops out with Label and
    // comes back to the picture, but not to the pointer's look, with a text of its own.
    for (const auto& [change, picture, pointer] :
         std::initializer_list<std::tuple<std::function<void()>, const char*, const char*>>{
             {[&] { root.At("Label").SetParent(root.At("Leaf")); }, "Quiet Leaf Label Holder Target", "Holder Target"},
             {[&] { root.At("Target").SetParent(root.At("Quiet")); }, "Quiet Leaf Label Target", "Quiet Target"},
             {[&] { root.At("Holder").SetBlocksPointer(true); }, "Quiet Leaf Label Target Holder",
              "Quiet Target Holder"},
             {[&] { root.At("Label").Destroy(); }, "Quiet Target Holder", "Quiet Target Holder"},
             {[&] { root.At("Leaf").Add<Text>(); }, "Quiet Leaf Target Holder", "Quiet Target Holder"},
             {[&] { root.At("Quiet").SetActive(false); }, "Holder", "Holder"},
         }) {
        change();
        Step();
        camera.Paint(painter);
        EXPECT_EQ(listed(ELook::Picture), picture);
        EXPECT_EQ(listed(ELook::Pointer), pointer);
        EXPECT_TRUE(countsHold()) << picture;
    }
    EXPECT_EQ(input.NodeAt({0, 0}), root.Find("Holder"));
}

// A look keeps the nodes that it reached while the tree stays the same, but works out anew what they inherit.
TEST_F(InterfaceTest, ALookFollowsWhatItsNodesInheritWhileTheTreeStaysTheSame)
{
    Node& root = Show(R"({"children": [{"name": "A", "Text": {"text": "A"}}, {"name": "Group", "size": 100,
        "children": [{"name": "B", "Text": {"text": "B"}}, {"name": "C", "Text": {"text": "C"}}]}]})");
    Node& group = root.At("Group");
    // Writes each node as its name, opacity and order. Group is 100 wide and the view far wider,
    // so a clip narrower than 200 can only come from Group.
    const auto listed = [&] {
        std::vector<SeenNode> seen;
        camera.Look(seen, ELook::Picture);
        std::string names;
        for (const SeenNode& entry : seen)
            if (entry.node->IsWithin(root) && entry.node != &root && entry.node != &group)
                names += fmt::format("{}{} {:g} {}{}", names.empty() ? "" : ", ", entry.node->name, entry.opacity,
                                     entry.order, entry.clip.Size().x < 200 ? " clipped" : "");
        return names;
    };
    EXPECT_EQ(listed(), "A 1 0, B 1 0, C 1 0");
    // The changes add up from row to row. Opacity, order, clip and layer all pass from Group to B
    // and C, and D takes order 2 from A. Nodes come sorted by order and, within one order, as they
    // stand in the tree: with order 2, A moves behind B and C until Group gets order 3.
    for (const auto& [change, expected] : std::initializer_list<std::pair<std::function<void()>, const char*>>{
             {[&] { group.opacity = 0.5f; }, "A 1 0, B 0.5 0, C 0.5 0"},
             {[&] { root.At("A").order = 2; }, "B 0.5 0, C 0.5 0, A 1 2"},
             {[&] { group.order = 3; }, "A 1 2, B 0.5 3, C 0.5 3"},
             {[&] { root.At("C").SetSiblingIndex(0); }, "A 1 2, C 0.5 3, B 0.5 3"},
             {[&] { group.clipsChildren = true; }, "A 1 2, C 0.5 3 clipped, B 0.5 3 clipped"},
             {[&] { root.At("B").SetActive(false); }, "A 1 2, C 0.5 3 clipped"},
             {[&] { root.At("A").AddChild("D").Add<Text>().Set("D"); }, "A 1 2, D 1 2, C 0.5 3 clipped"},
             {[&] { root.At("B").SetActive(true); }, "A 1 2, D 1 2, C 0.5 3 clipped, B 0.5 3 clipped"},
             {[&] {
                  // C ends as it began, so only A has gone, and D with it. The look must not be
                  // misled by a node that left and came back between two looks.
                  root.At("C").SetActive(false);
                  root.At("A").SetActive(false);
                  root.At("C").SetActive(true);
              },
              "C 0.5 3 clipped, B 0.5 3 clipped"},
             {[&] {
                  group.SetActive(false);
                  root.At("A").SetActive(true);
              },
              "A 1 2, D 1 2"},
             {[&] { group.SetActive(true); }, "A 1 2, D 1 2, C 0.5 3 clipped, B 0.5 3 clipped"},
             {[&] {
                  group.layer = ECameraLayer::Popup;
                  camera.cullingMask = 1;
              },
              "A 1 2, D 1 2"},
         }) {
        // No frame is stepped between the change and the look, so the look itself has to notice
        // what has changed.
        change();
        EXPECT_EQ(listed(), expected);
    }
}

TEST_F(InterfaceTest, WhatAnOpaqueScreenCoversIsNotDrawn)
{
    const Rect view{{-640, -360}, {640, 360}};
    Texture picture(Bitmap(4, 4));
    // The picture lies wholly under the cover in every row. It is dropped only when the cover is
    // opaque and fills the whole view: a half-transparent one keeps both batches, and so does one
    // that leaves a strip of 40 units free at the left.
    for (const auto& [cover, color, kept] : {std::tuple{view, Color(), 1},
                                             {view, Color().WithAlpha(0.5f), 2},
                                             {Rect{{-600, -360}, {640, 360}}, Color(), 2}}) {
        Painter painter;
        painter.Begin(view, {1280, 720});
        painter.SetPlace({}, 1, view);
        painter.Quad({&picture}, {{-100, -100}, {100, 100}}, {{0, 0}, {1, 1}}, Color());
        painter.Quad({}, cover, {}, color);
        painter.End();
        EXPECT_EQ(painter.Batches().size(), kept);
        EXPECT_EQ(painter.ScreenCovered(), kept == 1);
    }
}

// A run joins an earlier batch of its brush unless something painted since that batch overlaps it.
TEST_F(InterfaceTest, RunsOfABrushJoinWhereNothingBetweenOverlapsThem)
{
    const Rect view{{0, 0}, {100, 100}};
    Texture picture(Bitmap(4, 4));
    Painter painter;
    painter.Begin(view, {100, 100});
    painter.SetPlace({}, 1, view);
    const auto square = [&](const Brush& brush, float x, float y, float alpha) {
        painter.Quad(brush, {{x, y}, {x + 10, y + 10}}, {}, Color().WithAlpha(alpha));
    };
    // The alphas number the squares. 3 joins 1, as it misses square 2 between them. 5 covers 12 to
    // 22 and meets square 2, which ends at 15, so it needs a third batch. 6 misses 5 and joins 2
    // and 4. 7 goes back to the first batch: it lies between squares 6 and 4 and touches neither,
    // though a single box around the second batch would hold it.
    square({}, 0, 0, 0.1f);
    square({&picture}, 5, 5, 0.2f);
    square({}, 50, 50, 0.3f);
    square({&picture}, 80, 80, 0.4f);
    square({}, 12, 12, 0.5f);
    square({&picture}, 30, 30, 0.6f);
    square({}, 62, 62, 0.7f);
    painter.End();

    std::vector<std::pair<bool, std::string>> batches;
    for (const Painter::Batch& batch : painter.Batches()) {
        std::string alphas;
        // A square is six vertices, and its first one's alpha gives back its number: 0.7 is stored
        // as 178 or 179 of 255, and dividing by 25 leaves 7.
        for (int i = 0; i < batch.vertexCount; i += 6)
            alphas += std::to_string(painter.Vertices()[batch.firstVertex + i].color.a / 25);
        batches.emplace_back(batch.brush.texture != nullptr, alphas);
    }
    EXPECT_EQ(batches, (std::vector<std::pair<bool, std::string>>{{false, "137"}, {true, "246"}, {false, "5"}}));
}

TEST_F(InterfaceTest, ClipsThatMissEachOtherStayEmptyOnTheScreen)
{
    // The two areas are 50 units apart, so their intersection has its lower edge at 150 and its
    // upper at 100. Taking the bounds of those corners afresh could turn it into a real area, and
    // show what should be clipped away.
    const Rect nothing = Rect{{0, 0}, {100, 100}}.Intersection({{0, 150}, {100, 250}});
    EXPECT_TRUE(Affine().Bounds(nothing).IsEmpty());
}

TEST_F(InterfaceTest, ADragScrollsInsteadOfClickingAndCoastsToTheEnd)
{
    auto& view = Show(R"({"size": 400, "ScrollView": {"content": "List"},
        "children": [{"name": "List", "size": [400, 700], "Probe": {}}]})")
                     .Require<ScrollView>();
    // The list overhangs its view by 700 - 400 = 300 units, so there is room for the drag. The
    // list gets its down and up, but no click.
    EXPECT_EQ(Stroke(Finger, {{0, 0}, {0, 40}, {0, 80}, {0, 120}}), "List enter held, List down, List up, List exit");
    EXPECT_LT(view.Position(), 0.7f);
    Wait(3);
    // The coasting stops where the list's lower edge meets the view's, at -400 / 2.
    EXPECT_EQ(view.content->WorldRect().min.y, -200);
}

TEST_F(InterfaceTest, AShelfCentresCardsThatFitAndStartsAtItsEdgeOnceTheyOverflow)
{
    Node& shelf = Show(R"({"size": [400, 100],
        "ScrollView": {"content": "Cards", "horizontal": true, "centreWhenFits": true}, "children": [
        {"name": "Cards", "anchor": "fill-left", "pivot": "left", "Row": {"fitWidth": true},
         "children": [{"size": 100}, {"size": 100}]}]})");
    Node& cards = shelf.At("Cards");
    Step();
    // Two cards are 200 wide and fit into 400, so they are centred from -100 to 100. Five are 500
    // wide, and the row then starts at the shelf's left edge, -400 / 2 = -200.
    EXPECT_EQ(cards.WorldRect().min.x, -100);

    for (int card = 0; card < 3; ++card)
        cards.AddChild("More").SetSize({100, 100});
    Step(2);
    EXPECT_EQ(cards.WorldRect().min.x, -200);
}

TEST_F(InterfaceTest, LayoutsFollowTheirChildrenAndThenRest)
{
    const Node& column = Show(R"({"Column": {"fitWidth": true, "fitHeight": true, "spacing": 10}, "children": [
        {"name": "Grid", "size": [250, 0], "Grid": {"fitHeight": true, "spacing": 10},
         "children": [{"size": 100}, {"size": 100}, {"name": "Third", "size": 100}]},
        {"name": "Label", "Text": {"text": "Hi", "size": 40, "fit": "Both"}}]})");
    // Two cells and a gap take 210 of the grid's 250, and a third would need 320, so Third begins
    // a second row. The height is 210 for the grid, 10 for the gap and 40 for the label.
    EXPECT_EQ(column.Size(), (Vec2{250, 260}));
    // The column's top is at 130, so the second row's centre is at 130 - 100 - 10 - 50 = -30. The
    // 210 of cells are centred in the grid, which puts the left cell's centre at -105 + 50 = -55.
    EXPECT_EQ(column.At("Third").WorldPosition(), (Vec2{-55, -30}));

    column.At("Third").SetActive(false);
    column.At("Label").Require<Text>().Set("A text that is wider than the grid");
    Step();
    EXPECT_GT(column.Size().x, 400);
    // One row of cells is left: 100 + 10 + 40.
    EXPECT_EQ(column.Size().y, 150);

    // Layouts that keep marking each other as changed would look right and still work in every
    // frame. The counters show that nothing is laid out or shaped once the tree rests.
    const auto workBefore = Counters::LayoutsDone + Counters::TextsShaped;
    Step(3);
    EXPECT_EQ(Counters::LayoutsDone + Counters::TextsShaped, workBefore);
}

TEST_F(InterfaceTest, AShrinkingRowNarrowsOnlyWhatOverflows)
{
    // The three need 300 + 100 + 200 and two gaps of 20, which is 640 in a line of 500. An equal
    // share is 460 / 3, about 153. Narrow keeps its 100, and the 53 it leaves over are not handed
    // to Wide.
    const Node& row = Show(R"({"size": [500, 100], "Row": {"spacing": 20, "shrink": true}, "children": [
        {"name": "Wide", "size": [300, 80]}, {"name": "Narrow", "size": [100, 80]}, {"size": [200, 80]}]})");
    // None is wider than an equal share of the line.
    EXPECT_FLOAT_EQ(row.At("Wide").Size().x, (500 - 2 * 20) / 3.f);
    EXPECT_EQ(row.At("Wide").Size().y, 80);
    EXPECT_EQ(row.At("Narrow").Size(), (Vec2{100, 80}));

    const Node& roomy =
        Show(R"({"size": [500, 100], "Row": {"shrink": true}, "children": [{"name": "A", "size": 300}]})");
    // 300 fits into 500, so nothing shrinks, and nothing is stretched to fill the line either.
    EXPECT_EQ(roomy.At("A").Size(), (Vec2{300, 300}));
}

TEST_F(InterfaceTest, TextWrapsThenShrinksInEveryScript)
{
    auto& text = Show(R"({"size": [360, 100], "Text": {"size": 60}})").Require<Text>();
    for (const char* words :
         {"Make every building famous", "Сделай каждое здание знаменитым", "ทำให้ทุกอาคารมีชื่อเสียงโด่งดัง",
          "すべての建物を有名にしよう", "모든 건물을 유명하게 만드세요", "让每一座建筑都名扬天下"}) {
        text.Set(words);
        EXPECT_FALSE(text.Overflows() || text.HasMissingGlyphs()) << words;
        // A single line at size 60 is no higher than about 60, so a greater height means that the
        // words were wrapped, also in scripts that put no spaces between them.
        EXPECT_GT(text.ContentSize().y, 60) << words;
    }
    // A word without a place to break can only shrink, and this one is too long even then.
    text.Set(std::string(60, 'W'));
    EXPECT_TRUE(text.Overflows());
}

// A box with room for one line only: the amount shrinks onto it, and its one shape serves every size it tries.
TEST_F(InterfaceTest, AnAmountTooWideForItsOneLineShrinksWithoutShapingAgain)
{
    auto& text = Show(R"({"size": [200, 50], "Text": {"size": 40}})").Require<Text>();
    const auto shapedBefore = Counters::TextsShaped;
    text.Set("+12 345 678 K");
    // Two lines of 40 would need 80 of the box's 50, so wrapping is no way out.
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_FALSE(text.Overflows());
    EXPECT_LE(text.ContentSize().x, 200.5f);
    EXPECT_LT(text.ContentSize().y, 40);
    EXPECT_EQ(Counters::TextsShaped - shapedBefore, 1);
    text.Set("+1 K");
    // The full size is back: a shrink made for one text must not stay for the next.
    EXPECT_GT(text.ContentSize().y, 39);
}

// Plain texts are put together from shaped characters and pairs; a span that names its font is shaped whole.
TEST_F(InterfaceTest, APlainTextIsShapedAsTheWholeShapingWouldShapeIt)
{
    // The samples hold pairs that fonts draw closer together, letters that may join into one
    // glyph, spaces at either end and no text at all. Naming the same font on the span changes
    // only the way the text is shaped, so the results must be equal to the last bit.
    for (const char* font : {"default", "russian", "thai", "japanese", "korean", "chinese"})
        for (const char* words : {"1,29 M", "+$4.56K", "AVATAR WAVE To Ty", "Level 12: 99%", "office fifty flat", "12 ",
                                  "", " 7", "x10 (max)"})
            for (const std::optional<float> wrap : {std::optional<float>(), std::optional(2.5f)}) {
                const ShapedText put = Typesetter::Shape({TextSpan{words}}, font, wrap);
                const ShapedText whole = Typesetter::Shape({TextSpan{words, font}}, font, wrap);
                const std::string what = std::string(font) + " \"" + words + "\"" + (wrap ? " wrapped" : "");
                // The loop below indexes both lists by the length of one, so a difference has to
                // end the test here.
                ASSERT_EQ(put.glyphs.size(), whole.glyphs.size()) << what;
                ASSERT_EQ(put.lineWidths.size(), whole.lineWidths.size()) << what;
                EXPECT_EQ(put.width, whole.width) << what;
                for (std::size_t i = 0; i < put.glyphs.size(); ++i) {
                    EXPECT_EQ(put.glyphs[i].font, whole.glyphs[i].font) << what << " glyph " << i;
                    EXPECT_EQ(put.glyphs[i].index, whole.glyphs[i].index) << what << " glyph " << i;
                    EXPECT_EQ(put.glyphs[i].line, whole.glyphs[i].line) << what << " glyph " << i;
                    EXPECT_EQ(put.glyphs[i].position, whole.glyphs[i].position) << what << " glyph " << i;
                }
            }
}

/// The sum of the coverage under a glyph's place on its page.
int Ink(const Texture& page, Vec2 uv, Vec2 across)
{
    const Bitmap& pixels = page.Pixels();
    int ink = 0;
    // The corners may come in either order, as a picture's quad can be flipped against its page.
    // Each step is one pixel of the page.
    for (float u = std::min(uv.x, across.x); u < std::max(uv.x, across.x); u += 1.f / pixels.width)
        for (float v = std::min(uv.y, across.y); v < std::max(uv.y, across.y); v += 1.f / pixels.height)
            ink += pixels.At(static_cast<int>(u * pixels.width), static_cast<int>(v * pixels.height)).a;
    return ink;
}

int Ink(const GlyphAtlas::Mask& mask)
{
    return Ink(*mask.texture, mask.uv.min, mask.uv.max);
}

/// Paints a picture and gives the place on its page of each glyph in it, each of which must have its ink.
std::vector<Rect> PaintGlyphs(const Camera& camera)
{
    Painter painter;
    camera.Paint(painter);
    // Glyphs may still be on their way to the page; their ink can be read only after this.
    GlyphAtlas::Finish();
    std::vector<Rect> places;
    for (const Painter::Batch& batch : painter.Batches())
        for (int corner = batch.firstVertex; corner < batch.firstVertex + batch.vertexCount; corner += 6) {
            // Of a quad's six vertices, the first and the third are opposite corners. The
            // reference holds only until the next emplace_back, which may move the list.
            const Rect& place =
                places.emplace_back(Rect{painter.Vertices()[corner].uv, painter.Vertices()[corner + 2].uv});
            EXPECT_GT(Ink(*batch.brush.texture, place.min, place.max), 0) << "glyph " << places.size();
        }
    return places;
}

// Glyphs new to a picture are drawn on other threads, and must all be in place before it goes to the device.
TEST_F(InterfaceTest, EveryGlyphOfAPictureHasItsInkWhenThePictureIsFinished)
{
    Show(R"({"children": [{"size": [1200, 100], "Text": {"text": "Quick brown foxes jump over lazy dogs", "size": 50}},
        {"position": [0, -150], "size": [1200, 100], "Text": {"text": "Grumpy wizards make toxic brew", "outline": 0.13}}]})");
    // The letters alone are 31 + 26 = 57. Passing 60 takes the outlines of the second text, which
    // are painted as glyphs of their own beside the fills.
    EXPECT_GT(PaintGlyphs(camera).size(), 60);
}

// A text keeps the masks it was drawn with, and must let them go when the atlas changes them.
TEST_F(InterfaceTest, ATextTakesTheGlyphsThatTheAtlasDrawsForItOrDrawsAfresh)
{
    auto& text = Show(R"({"size": [600, 200], "Text": {"text": "ЮЯЭ", "size": 40, "outline": 0.13}})").Require<Text>();
    PaintGlyphs(camera);
    text.SetFontSize(90);
    // Right after the change of size the masks of size 40 stand in for those of size 90. Once the
    // workers are done, the same text must be painted from new places.
    const std::vector<Rect> standing = PaintGlyphs(camera);
    Worker::WaitForAll(std::chrono::seconds(10));
    GlyphAtlas::Finish();
    const std::vector<Rect> own = PaintGlyphs(camera);
    // Three letters, each with an outline and a fill.
    ASSERT_EQ(own.size(), 6);
    for (std::size_t glyph = 0; glyph < own.size(); ++glyph)
        EXPECT_NE(own[glyph], standing[glyph]) << "glyph " << glyph;

    // 52 large glyphs with a thick stroke fill the atlas, so that the trim has a reason to empty
    // it. The text must then ask for its six masks again, and PaintGlyphs checks that each has
    // ink.
    for (const ShapedGlyph& filler :
         Typesetter::Shape({TextSpan{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"}}, "", std::nullopt).glyphs)
        GlyphAtlas::Find(filler, 176, 0.5f);
    GlyphAtlas::Trim();
    EXPECT_EQ(PaintGlyphs(camera).size(), 6);
}

// A full atlas starts afresh between pictures, also under the glyphs that are still being drawn for it.
TEST_F(InterfaceTest, ATrimmedAtlasHandsOutNoMaskFromBeforeTheTrim)
{
    const ShapedGlyph glyph = Typesetter::Shape({TextSpan{"Щ"}}, "", std::nullopt).glyphs.front();
    const ShapedText fillers =
        Typesetter::Shape({TextSpan{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"}}, "", std::nullopt);
    for (const float size : {176, 128})
        for (const ShapedGlyph& filler : fillers.glyphs)
            GlyphAtlas::Find(filler, size, 0.5f);
    // The workers may still be drawing the 104 fillers at this point, and their results belong to
    // an atlas that is gone.
    GlyphAtlas::Trim();

    // Nothing is left to stand in, so the glyph is drawn for the picture that shows it.
    const GlyphAtlas::Mask& fresh = GlyphAtlas::Find(glyph, 128, 0.5f);
    GlyphAtlas::Finish();
    // The atlas can change the mask behind the reference, so a copy keeps what it was before the
    // late fillers come in. The comparison at the end shows that they have not disturbed it.
    const GlyphAtlas::Mask drawn = fresh;
    EXPECT_GT(Ink(drawn), 0);
    Worker::WaitForAll(std::chrono::seconds(10));
    GlyphAtlas::Finish();
    EXPECT_EQ(fresh.uv, drawn.uv);
    EXPECT_EQ(fresh.texture, drawn.texture);
}

// A growing text asks for sizes that it has not had, and takes the nearest one it has until its own is drawn.
TEST_F(InterfaceTest, AGlyphAtANewSizeOrStrokeStandsInWithTheNearestUntilItsOwnIsDrawn)
{
    // Waiting lets the workers finish drawing, and Finish then puts what they drew into the atlas.
    const auto settle = [] {
        Worker::WaitForAll(std::chrono::seconds(10));
        GlyphAtlas::Finish();
    };
    const ShapedGlyph glyph = Typesetter::Shape({TextSpan{"Ж"}}, "", std::nullopt).glyphs.front();
    const GlyphAtlas::Mask small = GlyphAtlas::Find(glyph, 18, 0.3f);
    settle();
    const GlyphAtlas::Mask& large = GlyphAtlas::Find(glyph, 96, 0.3f);
    EXPECT_EQ(large.uv, small.uv);
    settle();
    EXPECT_NE(large.uv, small.uv);
    EXPECT_GT(Ink(large), 0);
    // The area is measured against the font size, so sizes 18 and 96 put the glyph in nearly the
    // same place and a growing text does not jump.
    EXPECT_LT((large.area.Centre() - small.area.Centre()).Length(), 0.05f);

    // Between the two, and with an outline a little thinner: the nearer size stands in.
    const GlyphAtlas::Mask& between = GlyphAtlas::Find(glyph, 60, 0.29f);
    // 60 is 36 away from 96 and 42 away from 18.
    EXPECT_EQ(between.uv, large.uv);
    // A fill is no outline: it is ready in the picture that first shows it.
    const GlyphAtlas::Mask& fill = GlyphAtlas::Find(glyph, 60, 0);
    // There is no wait for the workers here: Finish alone must have the fill ready.
    GlyphAtlas::Finish();
    EXPECT_NE(fill.uv, large.uv);
    EXPECT_GT(Ink(fill), 0);
    settle();
    EXPECT_NE(between.uv, large.uv);
    EXPECT_GT(Ink(between), 0);
}

TEST(RichTextTest, TagsNestAndWhatIsNoTagIsShown)
{
    const auto spans = ParseRichText(R"(<color=#f00>a<b>b</b></color><sprite name="sc"><sprite name=hc>)");
    // The letter a, the bold b and two sprites, whose names may stand with or without quotes. The
    // colour ends with its tag, so the sprites have none.
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_TRUE(spans[1].bold && spans[1].color == Color::Hex(0xff0000));
    EXPECT_EQ(spans[2].sprite + spans[3].sprite, "schc");
    EXPECT_FALSE(spans[2].color);

    // The second closing tag has nothing to close and vanishes, while a bracket that begins no
    // known tag stays as text.
    EXPECT_EQ(PlainText("1 < 2 <b>and</b></b> <3 <unknown> <>"), "1 < 2 and <3 <unknown> <>");
    // The sample holds a closing noparse tag of its own, which must not end the escaping early.
    EXPECT_EQ(PlainText(EscapeRichText("<b></noparse><")), "<b></noparse><");
}

// An emoji is two units of the limit.
TEST_F(InterfaceTest, AFieldTakesWholeCharactersOnlyWhileItHasTheKeyboard)
{
    auto& field =
        Show(R"({"size": 200, "Text": {}, "TextField": {"label": ".", "characterLimit": 4}})").Require<TextField>();
    input.ReportText("x");
    Stroke(Finger, {{0, 0}});
    // This is text still being composed, and the finished characters take its place.
    input.ReportText("ni", true);
    // One unit, two for the emoji and one more fill the limit of 4, so the last two characters are
    // dropped. Backspace then removes the third character. Had the emoji counted as one, a fourth
    // would have fitted and the third would have stayed.
    input.ReportText("你\U0001F31F好吗?");
    input.ReportKey(EKey::Backspace);
    // A tap beside the field takes the keyboard away, so the x that follows is not entered.
    Stroke(Finger, {{500, 0}});
    input.ReportText("x");
    input.Dispatch();
    EXPECT_EQ(field.text.Value(), "你\U0001F31F");
}

TEST_F(InterfaceTest, ADropdownOpensBelowItselfAndClosesOnAChoice)
{
    auto& dropdown = Show(R"({"size": [200, 50], "Text": {}, "Dropdown": {"label": ".", "options": ["One", "Two"],
        "list": {"name": "Rows", "size": [0, 100], "children": [{"name": "Rows", "margin": 0, "Column": {}}]},
        "row": {"size": [200, 50], "Button": {}, "Text": {}}}})")
                         .Require<Dropdown>();
    Stroke(Finger, {{0, 0}});
    // The dropdown ends at -25 and its rows are 50 high, so the second one is centred at -100.
    Stroke(Finger, {{0, -100}});
    EXPECT_EQ(dropdown.GetNode().Require<Text>().Value(), "Two");
    // The search starts at the scene's root, so it finds the list wherever it was opened.
    EXPECT_FALSE(scene->Root().Find("Rows"));
}

TEST_F(InterfaceTest, AFramedPopupHidesWhatIsUnderTheMiddleOfItsFrame)
{
    Show(R"({"children": [{"size": 3000, "Image": {"sprite": "casting/book/spread"}},
             {"size": [1810, 920], "Image": {"sprite": "kit/frame"}},
             {"size": [1800, 900], "Image": {"sprite": "kit/frame", "color": "#ffffffee"}},
             {"size": [1800, 900], "Image": {"sprite": "kit/frame", "additive": true}}]})");
    Painter painter;
    camera.Paint(painter);

    // The frame's borders keep their 88 units; the pixels are those whose centres lie within its middle.
    const Vec2 low = camera.WorldToScreen({-905 + 88, 460 - 88}), high = camera.WorldToScreen({905 - 88, -460 + 88});
    // The expected cover is the middle of the 1810 by 920 frame, 1634 by 744 units. The two frames
    // painted over it hide nothing, as one is translucent and the other additive. The first corner
    // is the upper left one, because the screen's y runs downwards.
    const std::optional<Painter::Cover>& cover = painter.LargestCover();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->pixels, (Rect{{std::ceil(low.x), std::ceil(low.y)}, {std::floor(high.x), std::floor(high.y)}}));
    EXPECT_EQ(painter.Batches().at(cover->batch).brush.texture, Sprite::Named("kit/frame")->texture.get());
}

} // namespace
} // namespace vantor
