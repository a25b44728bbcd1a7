/*
 * Checks find_syntax_error from both sides: texts that follow the JSON grammar must give no
 * problem, and broken ones must give the first problem with its message and position. The checker
 * is handed a bare text, so no record or field table plays a part here.
 */
#include "io/json_syntax.h"

#include <gtest/gtest.h>

namespace {

using io::json::find_syntax_error;

TEST(JsonSyntax, AcceptsEveryFormOfValidJson) {
    // The last text nests 100000 arrays, so the checker must have no lower depth limit and must
    // not run out of stack on it.
    const std::string valid[] = {
        "0",
        "-0",
        "-12.5e+3",
        "1E-2",
        "true",
        " false ",
        "null",
        R"("")",
        "[]",
        "{}",
        "[ ]",
        "{ }",
        R"({"a":[1,{"b":null}],"c":"\"\\\/\b\f\n\r\t\u00e9"})",
        "\"Ünïcödé ✓ 𝄞\"",
        R"("\ud834\udd1e")",
        "\t[\r\n1 ,\n2 ]\n",
        std::string(100000, '[') + std::string(100000, ']'),
    };
    // A failure prints 40 bytes at most, since the nested text alone is 200000 bytes long.
    for (const std::string& text : valid) EXPECT_FALSE(find_syntax_error(text)) << text.substr(0, 40);
}

TEST(JsonSyntax, NamesTheFirstProblemAndWhereItIs) {
    const struct {
        std::string text;
        // Counted in bytes from zero, up to the byte that cannot stand there: in `[1,]` it is 3,
        // the closing bracket. A text that merely stops gives its own length, as 3 for `tru`,
        // while `trUe` gives 2, the capital letter. Lone surrogates and broken UTF-8 give the
        // start of their escape or sequence.
        std::size_t offset;
        std::string what;
    } cases[] = {
        {"", 0, "EOF while parsing a value"},
        {"  \n ", 4, "EOF while parsing a value"},
        {"tru", 3, "the file ends in the middle of a value"},
        {"[1,", 3, "the file ends in the middle of a value"},
        {R"({"a":"b)", 7, "the file ends in the middle of a value"},
        {"[-", 2, "the file ends in the middle of a value"},
        {"[1.", 3, "the file ends in the middle of a value"},
        {"\"\xC3", 2, "the file ends in the middle of a value"},
        {R"(["\ud834)", 8, "the file ends in the middle of a value"},
        {"trUe", 2, "expected `true`, `false` or `null`"},
        {"[01]", 2, "invalid number: leading zero"},
        {"[1.e5]", 3, "invalid number"},
        {"[+1]", 1, "expected a value"},
        {"[1,]", 3, "expected a value"},
        {"[1 2]", 3, "expected `,` or `]`"},
        {R"({"a":1 "b":2})", 7, "expected `,` or `}`"},
        {R"({a:1})", 1, "expected a key in double quotes"},
        {R"({"a",1})", 4, "expected `:`"},
        {R"({"a":1,})", 7, "expected a key in double quotes"},
        {"[1]]", 3, "trailing characters"},
        {R"("\x")", 2, "invalid escape in a text"},
        {R"("\u12g4")", 5, "invalid escape in a text"},
        {R"("\udd1e")", 1, "lone surrogate in a text"},
        {R"("\ud834x")", 1, "lone surrogate in a text"},
        {R"("\ud834\u0041")", 1, "lone surrogate in a text"},
        {"\"a\tb\"", 2, "control character in a text; it must be escaped"},
        {"\"\xC0\xAF\"", 1, "invalid UTF-8 in a text"},
        {"\"\xED\xA0\x80\"", 1, "invalid UTF-8 in a text"},
        {"\"\xF4\x90\x80\x80\"", 1, "invalid UTF-8 in a text"},
        {"\"\xE2\x82\"", 1, "invalid UTF-8 in a text"},
        {"\xEF\xBB\xBF{}", 0, "expected a value"},
    };
    for (const auto& [text, offset, what] : cases) {
        const auto problem = find_syntax_error(text);
        // Ends the test when no problem was found, because the next lines dereference it.
        ASSERT_TRUE(problem) << text;
        EXPECT_EQ(problem->what, what) << text;
        EXPECT_EQ(problem->offset, offset) << text;
    }
}

}  // namespace
