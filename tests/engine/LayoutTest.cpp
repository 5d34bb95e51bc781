/*
 * Checks that layout files become the right nodes, bindings and timelines, that malformed ones are
 * refused whole, and how text is broken into lines and fitted into labels. Layouts::read writes
 * XML to the scratch package, reads it back with Dialog as the one registered class and puts the
 * root on the stage. Dialog turns what happens to it into letters, so a test can compare the
 * events and their order as one string. The text tests need only the plain engine fixture and its
 * fonts.
 */
#include "EngineTest.h"
#include "layout/LayoutReader.h"
#include "scene/Sprite.h"
#include "ui/Label.h"

namespace lw {
namespace {

struct Dialog : Layer, LayoutClass {
    static Dialog* create() { return make<Dialog>(); }

    // The button and the timeline callback share one handler and differ in the character bound to
    // each, which is what ends up in the log.
    void bind(Bindings& layout) override {
        layout.member("mBox", box);
        layout.button("ok", this, &Dialog::hear, '!');
        layout.callback("done", this, &Dialog::hear, 'd');
    }
    void onNodeLoaded() override { hear('L'); }
    void hear(char event) { heard += event; }

    RefPtr<Sprite> box;
    std::string heard;
};

class Layouts : public EngineTest {
protected:
    Layouts() { writePicture("box.png", 200, 100); }

    Layout read(const std::string& xml) {
        writeFile("test.ccbi", xml);
        const Layout layout = readLayout("test.ccbi", {{"Dialog", LayerLoader<Dialog>::loader()}});
        // A refused file has a null root, and it is passed on all the same, so addChild has to
        // accept null.
        stage().addChild(layout.root);
        return layout;
    }
};

TEST_F(Layouts, PlaceNodesByTheirParentsAndBindToTheNearestClass) {
    // On the stage of 640 by 960 the box is centred at (320, 900). Its picture of 200 by 100 is
    // 400 wide when scaled, hence 120 to 520 across and 850 to 950 up. The button sits on its
    // lower right corner, (520, 850), where the tap goes. It has no class of its own, so "ok" is
    // looked up in the Dialog above it.
    const Layout layout = read(R"(<layout><layer class="Dialog">
        <sprite member="mBox" image="box.png" at="50% 100%-60" scale="2 1" opacity="100">
          <button callback="ok" size="80 80" at="100% 0"/>
        </sprite>
      </layer></layout>)");
    auto* dialog = dynamic_cast<Dialog*>(layout.root);
    // Asserted rather than expected, because the lines below dereference it.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->box->worldBox(), (Rect{120, 850, 400, 100}));
    EXPECT_EQ(dialog->box->opacity(), 100);
    tap({520, 850});
    EXPECT_EQ(dialog->heard, "L!");
}

TEST_F(Layouts, ATimelineReplacesTheRunningOneAndRestoresWhatItLeavesAlone) {
    const Layout layout = read(R"(<layout autoplay="in"><layer class="Dialog">
        <sprite member="mBox" image="box.png" at="10 20"><animate loop="true" rotation="0: 0; 1: 60"/></sprite>
      </layer>
      <timeline name="in" next="hidden">
        <animate node="mBox" x="0: 100; 1: 50%+20"/><callback time="1" name="done"/>
      </timeline>
      <timeline name="hidden"><animate node="mBox" visible="false" y="0.5: 0; 1: 80 in"/></timeline></layout>)");
    const RefPtr<AnimationManager> timelines = layout.animationManager;
    const auto& dialog = dynamic_cast<Dialog&>(*layout.root);
    EXPECT_EQ(dialog.box->position(), (Point{100, 20})) << "the first moment shows at once";
    // Half of the way from x = 100 to 50%+20, which is 340: 100 + 120 = 220. The timeline does not
    // name y, so it keeps the 20 of the layout.
    step(30);
    EXPECT_THAT(dialog.box->position(), IsNear(Point{220, 20}));

    timelines->runTimeline("hidden");
    // 45 steps are 0.75 s, halfway between the keys at 0.5 and 1. Easing in makes that an eighth
    // of 80, so y is 10, while x returns to its 10 from the layout. The rotation has run for 75
    // steps in all, a quarter into its second round: 15 degrees.
    step(45);
    EXPECT_THAT(dialog.box->position(), IsNear(Point{10, 10}));
    EXPECT_NEAR(dialog.box->rotation(), 15, 0.01) << "its own animation loops on";
    // "in" was replaced after half a second, before its callback at 1 s, so no 'd' was heard.
    EXPECT_EQ(dialog.heard, "L");

    timelines->runTimeline("in");
    // An unknown name is reported and leaves "in" running. The box is visible again because "in"
    // says nothing about visibility.
    timelines->runTimeline("unknown");
    EXPECT_TRUE(dialog.box->isVisible());
    step(60);
    EXPECT_EQ(dialog.heard, "Ld");
    EXPECT_EQ(timelines->runningTimeline(), "hidden");
    EXPECT_THAT(package().missing(), ElementsAre(HasSubstr("unknown")));
}

class MalformedLayout : public Layouts, public testing::WithParamInterface<const char*> {};

TEST_P(MalformedLayout, IsRefusedByNameAndLeavesNothingBehind) {
    // Counted before the reading, so that any object a refused layout left behind shows up as a
    // difference once the step has released the temporary ones.
    const std::size_t objects = Ref::liveCount();
    EXPECT_EQ(read(GetParam()).root, nullptr);
    EXPECT_THAT(package().missing(), ElementsAre("test.ccbi"));
    step();
    EXPECT_EQ(Ref::liveCount(), objects);
}

// Many of these are well-formed XML that breaks a rule of layouts: a Dialog without its mBox, an
// mBox that is not a sprite, a callback with no class above it, key times that run backwards, a
// timeline for a node that does not exist.
INSTANTIATE_TEST_SUITE_P(
    , MalformedLayout,
    testing::Values("", "<layout><node>", "<layout/>", "<layout><blob/></layout>",
                    "<layout><node/><node/></layout>", "<layout><node at='1 two'/></layout>",
                    "<layout><node opacity='1e30'/></layout>", "<layout><node colour='#ffffff'/></layout>",
                    "<layout><layer class='Unknown'/></layout>", "<layout><layer class='Dialog'/></layout>",
                    "<layout><layer class='Dialog'><node member='mBox'/></layer></layout>",
                    "<layout><button callback='ok'/></layout>",
                    "<layout><node><animate x='1: 0; 0: 1'/></node></layout>",
                    "<layout><node><animate x=':'/></node></layout>",
                    "<layout><node/><timeline name='t'><animate node='n' x='1'/></timeline></layout>"));

using Text = EngineTest;

TEST_F(Text, WrapsBetweenChineseCharactersButNotBeforePunctuationOrInsideAWord) {
    Font& font = *fontCache().trueTypeFont("Verdana-Bold", 20);
    const auto lines = [&font](std::u32string_view text) {
        return breakLines(text, font, 85);
    };  // four characters
    EXPECT_THAT(lines(U"一二三四五六\n七"), ElementsAre(U"一二三四", U"五六", U"七"));
    // Breaking after four characters would put the punctuation mark at the start of a line, so the
    // character before it moves down too.
    EXPECT_THAT(lines(U"一二三四！五"), ElementsAre(U"一二三", U"四！五"));
    // The word does not fit in the room left and moves down whole. The space at a break belongs to
    // neither line.
    EXPECT_THAT(lines(U"一二三Pellan and"), ElementsAre(U"一二三", U"Pellan", U"and"));
}

TEST_F(Text, ALabelHangsFromTheTopOfItsBoxAndReportsWhatItsFontLacks) {
    for (Label* label : std::initializer_list<Label*>{TextLabel::create("", "Verdana-Bold", 24),
                                                      BitmapLabel::create("", "fnt/coin_24.fnt")}) {
        label->setText("12");
        const Size natural = label->contentSize();
        EXPECT_NEAR(natural.width, 24, 8) << "in points, whatever the density";
        label->setDimensions({200, 100});
        label->setAlignment(Alignment::Right);
        // Neither font has the character between the digits. It takes up no room, as the extent is
        // still that of "12", and each font is reported once.
        label->setText(
            "1\U0010FFFD"
            "2");
        EXPECT_EQ(label->extent(),
                  (Rect{200 - natural.width, 100 - natural.height, natural.width, natural.height}));
    }
    EXPECT_THAT(package().missing(), ElementsAre(HasSubstr("coin_24"), HasSubstr("fonts/")));
}

TEST_F(Text, ALabelShrinksToFitItsWidthButNeverGrows) {
    Label& label = *BitmapLabel::create("12", "fnt/coin_24.fnt");
    const Size natural = label.contentSize();
    label.setMaxWidth(natural.width * 4);
    EXPECT_EQ(label.contentSize(), natural);

    // Four times the natural text, so it just fits the limit set above.
    label.setText("12121212");
    const Size wide = label.contentSize();
    EXPECT_NEAR(wide.width, natural.width * 4, 0.01);
    EXPECT_NEAR(wide.height, natural.height, 0.01) << "no shrinking yet";
    label.setMaxWidth(natural.width * 2);
    EXPECT_NEAR(label.contentSize().width, natural.width * 2, 0.01);
    EXPECT_NEAR(label.contentSize().height, natural.height / 2, 0.01) << "the text keeps its shape";
    EXPECT_NEAR(label.extent().width, natural.width * 2, 0.01);

    // Zero means no limit, and the full size comes back without setting the text again.
    label.setMaxWidth(0);
    EXPECT_EQ(label.contentSize(), wide);
}

}  // namespace
}  // namespace lw
