/*
 * Runs the real baker on small projects and checks the pictures, sheets, fonts, layouts and sounds
 * that come out, as well as the complaints about bad sources. Each test writes sources into a
 * Project, bakes them and reads the package back. The helpers at the top wrap fragments into whole
 * documents, so that a test spells out only what matters to it. Where a test bakes more than once,
 * the order counts: each report tells what changed since the bake before.
 */
#include <algorithm>
#include <span>
#include <sstream>

#include "Audio.h"
#include "Project.h"
#include "Sheet.h"

namespace lw::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::string svg(const std::string& content) {
    return "<svg>" + content + "</svg>";
}

// A picture of 8 x 8 points whose left half is filled.
std::string halfFilled(const std::string& name, const std::string& colour,
                       const std::string& attributes = "") {
    // The path runs from -4 to 0 across and from -4 to 4 down, so the origin is the middle of the
    // picture. The colour is passed as an argument, which is why the braces of {red} reach the
    // baker as they are.
    return fmt::format(
        R"(<picture name="{}" width="8" height="8" {}><path d="M-4-4h4v8h-4z" fill="{}"/></picture>)", name,
        attributes, colour);
}

// Eight hex digits with alpha last: opaque red is ff0000ff, and red that is fully transparent is
// ff000000.
std::string colourAt(const Image& image, int x, int y) {
    const Pixel pixel = image.row(y)[x];
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

// The attributes end up in the <font> tag. The font asks for the first face only; the second is
// there for characters which that one lacks.
std::string fontRecipe(const std::string& attributes) {
    return R"(<fonts><face family="Smiley Sans" names="Display"/><face family="WenQuanYi Micro Hei" names="Text"/>)"
           R"(<font name="f" face="Smiley Sans" size="20" )" +
           attributes + R"(><glyph fill="{red}"/></font></fonts>)";
}

std::string score(const std::string& bars) {
    return "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n";
}

std::string sound(const std::string& attributes, const std::string& synth) {
    return fmt::format(R"(<sounds><sound name="s" {}><layer length=".2" synth="{}"/></sound></sounds>)",
                       attributes, synth);
}

TEST(Baker, PutsFramesWhereTheSheetSaysAndKeepsFringesOut) {
    const Project project;
    project.write("art/a/s.sheet/one.svg", svg(halfFilled("red one.png", "{red}")));
    project.write("art/a/s.sheet/two.svg", svg(halfFilled("blue.png", "#00f", R"(density="2")")));
    project.bake();

    const Image sheet = project.picture("a/s.png");
    const std::vector<Frame> frames = readFrames(project.baked("a/s.plist"));
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].name, "red one.png");
    EXPECT_EQ(frames[1].density, 2);
    // 8 points at density 2 make 16 pixels.
    EXPECT_EQ(frames[1].box.width, 16);
    for (const auto& [box, colour] :
         {std::pair{frames[0].box, std::string("ff0000")}, {frames[1].box, "0000ff"}}) {
        // The first column of the empty half. For a box of 16 pixels at x = 20 it is 28, and 27 is
        // the last filled one.
        const int middle = box.x + box.width / 2;
        EXPECT_EQ(colourAt(sheet, middle - 1, box.y), colour + "ff");
        // The transparent pixel keeps its neighbour's colour with alpha 0. With black there
        // instead, smooth scaling would blend a dark fringe into the edge.
        EXPECT_EQ(colourAt(sheet, middle, box.y), colour + "00") << "colour bleeds into what is transparent";
        // This pixel lies diagonally outside the lower left corner of the box, next to the filled
        // half.
        EXPECT_EQ(colourAt(sheet, box.x - 1, box.y + box.height), colour + "ff") << "the edge is repeated";
    }
}

TEST(Baker, WritesLoosePicturesWithTheirDensity) {
    const Project project;
    project.write("art/a/d.svg",
                  svg(halfFilled("fine.png", "#00f", R"(density="2")") + halfFilled("map.jpg", "#fff")));
    project.bake();

    EXPECT_EQ(project.picture("a/fine.png").width(), 16);
    // The length has to be given, since the text holds zero bytes and would otherwise end at the
    // first. The number is in pixels per metre: 5670 is 144 to the inch, twice the usual 72.
    EXPECT_THAT(readFile(project.baked("a/fine.png")),
                HasSubstr(std::string("pHYs\0\0\x16\x26", 8)));  // 5670
    EXPECT_THAT(readFile(project.baked("a/map.jpg")), HasSubstr("JFIF"));
}

TEST(Baker, RedoesOnlyWhatChanged) {
    const Project project;
    project.write("art/a.sheet/d.svg", svg(halfFilled("1", "{red}") + halfFilled("2", "#0f0")));
    project.write("art/b.sheet/d.svg", svg(halfFilled("3", "#00f")));
    // One ingredient for each of the three pictures.
    EXPECT_EQ(project.bake().ingredientsMade, 3);
    EXPECT_THAT(project.bake().written, IsEmpty());

    // The comment moves the pictures down a line, but only the second one differs in itself, so a
    // single ingredient is made. Its size stays the same, so a.plist need not be written either.
    project.write("art/a.sheet/d.svg",
                  svg("<!-- new -->\n" + halfFilled("1", "{red}") + halfFilled("2", "#0ff")));
    const Report onePicture = project.bake();
    EXPECT_EQ(onePicture.ingredientsMade, 1);
    EXPECT_THAT(onePicture.written, ElementsAre("a.png"));

    // Only the first sheet uses {red}, so the other is left alone.
    project.write("art/palette.svg", svg(R"(<let red="#e00"/>)"));
    EXPECT_THAT(project.bake().written, ElementsAre("a.png"));

    // No source has changed here; the missing output alone is reason enough to write it again.
    fs::remove(project.baked("b.png"));
    EXPECT_THAT(project.bake().written, ElementsAre("b.png"));

    fs::remove_all(project.resources() / "art/b.sheet");
    EXPECT_THAT(project.bake().removed, ElementsAre("b.plist", "b.png"));
    EXPECT_FALSE(fs::exists(project.baked("b.png")));
}

TEST(Baker, FontsFollowTheCharactersThatTheGameShows) {
    const Project project;
    project.write("fonts/f.xml", fontRecipe(""));
    writeFile(project.root() / "Classes/a.cpp", "// 翼\nshow(\"灯\");");
    project.bake();
    const std::string font = readFile(project.baked("Published-iOS/fnt/f.fnt"));
    // 28783 is the character in the string, and 32764 below is the one in the comment.
    EXPECT_THAT(font, HasSubstr("char id=28783 "));
    EXPECT_THAT(font, Not(HasSubstr("char id=32764 "))) << "a comment is never shown";

    // The box of 'H' has ink, and nothing is cut off at its edge.
    std::string line = font.substr(font.find("char id=72 "));
    // With the signs gone, names and numbers alternate: "char id 72 x 5 y 9 ...". Four words are
    // skipped to reach the value of x, and one before each value after it.
    std::ranges::replace(line, '=', ' ');
    Box box;
    std::string word;
    std::istringstream(line) >> word >> word >> word >> word >> box.x >> word >> box.y >> word >> box.width >>
        word >> box.height;
    const Image glyph = project.picture("Published-iOS/fnt/f.png").cropped(box);
    // Half way down is the crossbar of the H. The loop below wants the first and last rows empty,
    // which shows that the box leaves room around the letter.
    EXPECT_TRUE(std::ranges::any_of(std::span(glyph.row(box.height / 2), box.width),
                                    [](Pixel p) { return p.a > 200; }));
    for (const int y : {0, box.height - 1}) {
        EXPECT_TRUE(
            std::ranges::all_of(std::span(glyph.row(y), box.width), [](Pixel p) { return p.a == 0; }));
    }

    // Another function and a repeated character, yet the same set of characters, so the font stays
    // as it is.
    writeFile(project.root() / "Classes/a.cpp", "hide(\"灯灯\");");
    EXPECT_THAT(project.bake().written, IsEmpty());
    // The display face has no Hangul; the other one stands in.
    writeFile(project.root() / "Classes/b.cpp", "\"한\"");
    EXPECT_THAT(project.bake().written, ElementsAre("Published-iOS/fnt/f.fnt", "Published-iOS/fnt/f.png"));
}

TEST(Baker, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    const Project project;
    project.write("music/m.abc", score("z4 | z3 C |"));
    project.bake();

    const Audio loop = Audio::decodeMp3(2, readFile(project.baked("music/bg/m.mp3")));
    // Two bars of 2 seconds each. The C on the last beat has no time left to fade within them, so
    // its tail has to be laid over the beginning.
    EXPECT_DOUBLE_EQ(loop.seconds(), 4);
    const std::span start = loop.samples().first(kSampleRate / 100);
    EXPECT_GT(std::ranges::max(start), 0.01) << "the score itself starts with a rest";
}

// The sources differ by 34 dB in gain and also in wave and pitch, yet the results may be only half
// a decibel apart. The name of the source file becomes a directory: loud.xml with the sound s
// gives music/loud/s.mp3.
TEST(Baker, BringsEffectsToOneLoudness) {
    const Project project;
    project.write("sounds/loud.xml", sound("", "square 300 gain -6"));
    project.write("sounds/faint.xml", sound("", "sine 900 gain -40"));
    project.bake();

    const auto loudness = [&](const char* file) {
        return Audio::decodeMp3(1, readFile(project.baked(file))).loudness();
    };
    EXPECT_NEAR(loudness("music/loud/s.mp3"), loudness("music/faint/s.mp3"), 0.5);
}

// Puts ui.png and ui.plist, with the one frame "ok", into the package, for documents to refer to
// or to clash with.
void addSheet(const Project& project) {
    project.write("art/Published-iOS/ui.sheet/a.svg", svg(halfFilled("ok", "#000")));
}

TEST(Baker, AcceptsDocumentsThatNameWhatThePackageHolds) {
    const Project project;
    addSheet(project);
    project.write("particles/p.plist",
                  "<plist><dict><key>texture</key><string>Published-iOS/ui.png</string></dict></plist>");
    project.write("layouts/parts/p.xml",
                  R"(<layout><n id="a" sheet="ui.plist" frame="ok" font="Display"/></layout>)");
    project.write("layouts/z/inner.ccbi",
                  R"(<layout><n member="m" file="Particles/p.plist" colour="{red}"><animate/></n>)"
                  R"(<animate node="m"/></layout>)");
    // The animated node "a" stands in the included part, not in this file, so names have to be
    // looked up after the inclusion.
    project.write(
        "layouts/outer.ccbi",
        R"(<layout><animate node="a"/><include file="layouts/parts/p.xml"/><n file="z/inner.ccbi"/></layout>)");
    project.bake();
    // Palette names are replaced by their values on the way into the package.
    EXPECT_THAT(readFile(project.baked("Published-iOS/z/inner.ccbi")), HasSubstr(R"(colour="#f00")"));
}

TEST(Baker, RefusesABadSourceAndSaysWhere) {
    struct Source {
        std::string file, text, complaint;
    };
    const Source cases[] = {
        {"art/d.svg", svg("\n<cirlce/>"), "d.svg:2: unknown element <cirlce>"},
        {"art/d.svg", svg(halfFilled("a.png", "url(#glod)")), "d.svg:1: nothing has the id 'glod'"},
        {"art/d.svg", svg(R"(<picture name="a.png" width="5000" height="1"/>)"), "d.svg:1: the width must"},
        {"art/d.svg", svg(halfFilled("a.gif", "#000")), "d.svg:1: a.gif must end in"},
        {"art/Published-iOS/d.svg", svg(halfFilled("ui.png", "#000")),
         "Published-iOS/ui.png is already made by"},
        {"art/Published-iOS/ui.sheet/b.svg", svg(halfFilled("ok", "#fff")),
         "b.svg:1: the frame ok is already drawn"},
        {"art/big.sheet/d.svg",
         svg(R"(<for each="n" in="a b"><picture name="{n}" width="3000" height="3000"/></for>)"),
         "big.sheet: the pictures do not fit"},
        {"layouts/l.ccbi", R"(<layout><n image="no.png"/></layout>)", "l.ccbi:1: the package has no no.png"},
        {"layouts/l.ccbi", R"(<layout><n font="no.fnt"/></layout>)", "l.ccbi:1: the package has no no.fnt"},
        {"layouts/l.ccbi", R"(<layout><n sheet="ui.plist" frame="no"/></layout>)",
         "l.ccbi:1: ui.plist has no frame no"},
        {"layouts/l.ccbi", R"(<layout><animate node="no"/></layout>)",
         "l.ccbi:1: no node has the id or member 'no'"},
        {"particles/p.plist", "<plist><dict><key>a</key></dict></plist>",
         "p.plist:1: expected a <key> and its value"},
        {"particles/p.plist", "<plist><dict><key>texture</key><string>no.png</string></dict></plist>",
         "p.plist:1: the package has no no.png"},
        {"fonts/f.xml", fontRecipe(R"(characters="🏮")"), "f.xml:1: no face has the character U+1F3EE"},
        {"fonts/f.xml", R"(<fonts><face family="No Such" names="n"/></fonts>)",
         "f.xml:1: the face \"No Such\" is not"},
        {"music/m.abc", score("C4 | C4 |\nC3 | C4 | C4 |"), "m.abc:7: Warning"},
        {"music/m.abc", score("z4 |"), "m.abc: the score is silent"},
        {"sounds/s.xml", sound("", "sine 440 gain -90"), "s.xml:1: the sound is silent"},
        {"sounds/s.xml", sound(R"(gain="20")", "sine 440 gain -6"), "s.xml:1: the sound clips"},
        {"sounds/s.xml", sound("", "kazoo"), "s.xml:1: sox failed"},
    };
    // One project serves all cases. Each bad source is removed again after its bake, or its
    // complaint could turn up in place of the next one's.
    const Project project;
    addSheet(project);
    for (const Source& source : cases) {
        project.write(source.file, source.text);
        // The matcher calls the lambda itself, since it has to catch what bake() throws.
        EXPECT_THAT([&] { project.bake(); }, failsWith(source.complaint));
        fs::remove(project.resources() / source.file);
    }
}

}  // namespace
}  // namespace lw::bake
