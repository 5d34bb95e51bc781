/*
 * Expands small templates and compares the resulting XML, or the complaint, with what is expected.
 * All tests go through expanded(), which writes a fragment into a fresh project and expands it
 * from there. The tests are tables of a source and its result, so a new rule of the template
 * language mostly needs just another row.
 */
#include "Template.h"

#include "Project.h"

namespace lw::bake {
namespace {

std::string expanded(const std::string& content) {
    const Project project;
    project.write("part.xml", R"(<r><let shared="7"/><once/></r>)");
    project.write("main.xml", "<r>" + content + "</r>");
    std::string xml;
    for (const Element& child :
         expandTemplate(project.resources() / "main.xml", project.resources()).children) {
        xml += child.xml();
    }
    return xml;
}

TEST(Template, WorksOutExpressions) {
    // Some rows pin down choices: a remainder takes the sign of the divisor, sin() counts in
    // degrees, minus zero is written as 0, and a branch that is not taken may divide by zero.
    const std::pair<std::string, std::string> cases[] = {
        {"1 + 2 * 3 - 8 / 4 / 2", "6"},
        {"-(1 - 3) * .25", "0.5"},
        {"-1 % 3", "2"},
        {"-sin(180)", "0"},
        {"1 / 3", "0.33333"},
        {"100 * 10", "1000"},
        {"'hero' + pad(7, 3)", "hero007"},
        {"2 >= 2 and not 1 > 2 or 0", "1"},
        {"'a' == 'b' ? 1 : 2 != 2.0 ? 2 : 3", "3"},
        {"0 ? 1 / 0 : pick(2, 'x', 'y')", "y"},
        {"max(1, abs(-9), sqrt(16)) + min(2, floor(1.9))", "10"},
        {"noise(1, 2) == noise(1, 2) and noise(1, 2) != noise(2, 1) and 1 > noise(5)", "1"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(expanded("{" + expression + "}"), value) << expression;
}

TEST(Template, ExpandsItsElements) {
    // The row with `third` shows that variables keep their full precision: the rounded 0.33333
    // would give 999990. In the list "01 b 3" the items stay text, or the 01 would lose its zero.
    // A default such as {a + 1} is worked out at each use, so a="4" gives 45. The part included
    // twice, under two spellings of its path, appears once.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<let a="1" order="{a * 2}"/><g><let a="5"/>{a}</g>{a}{order})", "<g>5</g>12"},
        {R"(<let third="{1 / 3}"/>{third * 3000000})", "1000000"},
        {R"(<for each="i" from=".3" to="0" step="-.1">{i};</for>)", "0.3;0.2;0.1;0;"},
        {R"(<for each="i" from="1" to="0">x</for>)", ""},
        {R"(<for each="n" in="01 b 3"><if test="n != 'b'">{n};</if></for>)", "01;3;"},
        {R"(<define element="d" a="1" b="{a + 1}">{a}{b};</define><d/><d a="4"/>)", "12;45;"},
        // A slot's content keeps the caller's names, even when it is handed on.
        {R"(<define element="in" x="in"><slot/></define><define element="out" x="out"><in>{x}<slot/></in></define>)"
         R"(<let x="top"/><out>{x}</out>)",
         "outtop"},
        {R"(<include file="part.xml"/><include file="./part.xml"/>{shared})", "<once/>7"},
        {R"(<style>a{b:c}</style><t v="&lt;&amp;&quot;&#10;"/>)",
         R"(<style>a{b:c}</style><t v="&lt;&amp;&quot;&#10;"/>)"},
    };
    for (const auto& [source, result] : cases) EXPECT_EQ(expanded(source), result) << source;
}

TEST(Template, NamesTheLineOfAMistake) {
    // The first row is a mistake although its branch is not taken: names must be known everywhere,
    // while values are only worked out where they are needed.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g x="{1 ? 2 : typo}"/>)", "unknown name 'typo'"},
        {R"(<g x="{1 2}"/>)", "unexpected '2'"},
        {R"(<g x="{1"/>)", "a } is missing"},
        {R"(<g x="{1 / 0}"/>)", "the result is not a finite number"},
        {R"(<g x="{'a' * 2}"/>)", "'a' is not a number"},
        {R"(<g x="{pick(3, 1, 2)}"/>)", "pick has no choice number 3"},
        {R"(<g x="1" x="2"/>)", "'x' is given twice"},
        {R"(<g></h>)", "Start-end tags mismatch"},
        {R"(<for each="i" from="1" to="2" step="0"/>)", "<for> repeats too often"},
        {R"(<define element="d"><d/></define><d/>)", "<d> nests without end"},
        {R"(<define element="d"/><d size="1"/>)", "<d> ("},
        {R"(<slot/>)", "<slot> outside <define>"},
        {R"(<include file="none.xml"/>)", "cannot read"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { expanded("\n<g/>\n" + mistake.first); },
                    failsWith("main.xml:3: " + mistake.second));
    }
}

}  // namespace
}  // namespace lw::bake
