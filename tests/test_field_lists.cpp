// Every field of the view is either a figure's own, carried by the walk's
// resume points, or named page-wide in src/view/page_wide_fields.txt: a
// field added to the view and to none of them fails here.
#include "test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names every match of the pattern's first group gives.
std::set<std::string> Names(const std::string& text, const std::regex& pattern) {
    std::set<std::string> names;
    for (std::sregex_iterator i(text.begin(), text.end(), pattern), end; i != end; ++i)
        names.insert((*i)[1]);
    return names;
}

// The data members the view declares: lines of the class body (indented by
// four) naming m_… after a type or a comma, before = ; , [ or {. Member
// functions (a parenthesis before the name) and nested classes (indented
// deeper) are not read.
std::set<std::string> DeclaredFields(const fs::path& src) {
    std::vector<fs::path> headers = {src / "view" / "view.h"};
    for (const auto& folder : fs::directory_iterator(src))
        if (folder.is_directory())
            for (const auto& file : fs::directory_iterator(folder.path()))
                if (file.path().filename().string().find("_members.h") != std::string::npos)
                    headers.push_back(file.path());
    static const std::regex declared(R"((?:[\w>*&\]]\s+|,\s*)(m_\w+)\s*(?=[=;,\[{]))");
    std::set<std::string> names;
    for (const fs::path& header : headers) {
        std::istringstream lines(Read(header));
        for (std::string line; std::getline(lines, line);) {
            line = line.substr(0, line.find("//"));
            if (line.compare(0, 4, "    ") != 0 || line.size() < 5 || line[4] == ' ') continue;
            if (line.substr(0, line.find("m_")).find('(') != std::string::npos) continue;
            const auto more = Names(line, declared);
            names.insert(more.begin(), more.end());
        }
    }
    return names;
}

TEST(FieldLists, EveryFieldOfTheViewIsAFiguresOwnCarriedOrPageWide) {
    const fs::path src = fs::path(test_paths::kSourceDir) / "src";
    const std::set<std::string> declared = DeclaredFields(src);
    ASSERT_GT(declared.size(), 500u); // the reader found the class body
    const std::set<std::string> own =
        Names(Read(src / "script" / "figure_state.cpp"), std::regex(R"(F<&V::(m_\w+)>)"));
    const std::set<std::string> carried =
        Names(Read(src / "script" / "walk_resume.cpp"), std::regex(R"(P<&V::(m_\w+)>)"));
    std::string pageWideText;
    std::istringstream lines(Read(src / "view" / "page_wide_fields.txt"));
    for (std::string line; std::getline(lines, line);)
        if (line.empty() || line[0] != '#') pageWideText += line + "\n";
    const std::set<std::string> pageWide = Names(pageWideText, std::regex(R"((m_\w+))"));
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(carried.empty());

    for (const std::string& name : declared) {
        const int lists =
            int(own.count(name)) + int(carried.count(name)) + int(pageWide.count(name));
        EXPECT_GE(lists, 1) << name << ": a figure's own, carried, or page-wide?";
        EXPECT_FALSE(pageWide.count(name) && lists > 1) << name << " is page-wide and listed";
    }
    for (const std::string& name : pageWide)
        EXPECT_TRUE(declared.count(name)) << name << " is named page-wide but not declared";
}

} // namespace
