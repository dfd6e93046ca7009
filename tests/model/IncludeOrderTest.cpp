// The folders form layers, and no include may run against them: the model and
// the subsystems' plain cores know nothing of Qt or the windows, the platform
// knows nothing of the program, the shared context sits below the windows,
// a window folder knows no other window folder (only their plain cores), the
// coordinating layer above the windows is reached only through the context's
// actions, and only the start-up folder sits above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One include line: the including file, the text between the delimiters, and whether angle
// brackets were used.
struct Include {
    std::string File;  // relative to src/
    std::string Target;
    bool System;
};

// Walks every .h and .cpp file under src in VINDRA_SOURCE_DIR and collects each line that starts,
// after optional blanks, with an include directive.
std::vector<Include> ReadIncludes() {
    std::vector<Include> out;
    const fs::path src = fs::path(VINDRA_SOURCE_DIR) / "src";
    // Group 1 captures the opening delimiter and group 2 the target. Because of the anchor, an
    // include written after // on the same line is not matched.
    const std::regex line(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::string text;
        while (std::getline(in, text)) {
            std::smatch m;
            if (std::regex_search(text, m, line))
                out.push_back({fs::relative(e.path(), src).generic_string(), m[2], m[1] == "<"});
        }
    }
    return out;
}

// Returns the text before the first '/'. A file directly in src has no slash, so its whole name is
// returned.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }
// Matches "/core/" anywhere in the path, so reduction/core/X counts as core but a top-level folder
// named core does not.
bool IsCore(const std::string& path) { return path.find("/core/") != std::string::npos; }
// A system include whose name starts with Q and is longer than one character counts as Qt.
bool IsQt(const Include& i) { return i.System && i.Target.size() > 1 && i.Target[0] == 'Q'; }

const std::vector<std::string> WindowFolders = {"mainwindow", "conditions", "reduction", "operator", "printing"};
bool IsWindowFolder(const std::string& f) {
    for (const auto& w : WindowFolders)
        if (w == f) return true;
    return false;
}

// Why the include breaks the layers, or empty when it does not.
std::string Violation(const Include& i) {
    // For system includes "to" stays empty, so the folder rules below only apply to the program's
    // own headers.
    const std::string from = TopFolder(i.File);
    const std::string to = i.System ? std::string() : TopFolder(i.Target);
    // The model and any core folder may include the standard library, the model and core headers,
    // nothing else.
    if (from == "model" || IsCore(i.File)) {
        if (IsQt(i)) return "plain C++ includes Qt";
        if (!i.System && to != "model" && !IsCore(i.Target)) return "plain C++ includes a window layer";
        return {};
    }
    // The platform may include system headers, Qt among them, and its own folder.
    if (from == "platform") {
        if (!i.System && to != "platform") return "the platform includes the program";
        return {};
    }
    if (from == "context") {
        if (!i.System && (IsWindowFolder(to) || to == "coordination" || to == "app") && !IsCore(i.Target))
            return "the shared context includes a window, the coordinating layer or the start-up";
        return {};
    }
    // A window may include its own folder, any core folder, the context, the model and the
    // platform.
    if (IsWindowFolder(from)) {
        if (to == "app") return "a window includes the start-up folder";
        if (to == "coordination") return "a window includes the coordinating layer";
        if (IsWindowFolder(to) && to != from && !IsCore(i.Target))
            return "a window folder includes another window folder";
        return {};
    }
    // Start-up files and files in any other top folder pass every rule.
    if (from == "coordination" && to == "app") return "the coordinating layer includes the start-up folder";
    return {};
}

}  // namespace

TEST(IncludeOrder, NoIncludeRunsAgainstTheLayers) {
    const auto includes = ReadIncludes();
    // An empty list would let the loop pass vacuously, for example if the source path were wrong.
    ASSERT_FALSE(includes.empty());
    for (const auto& i : includes) {
        const std::string why = Violation(i);
        EXPECT_TRUE(why.empty()) << i.File << " includes " << i.Target << ": " << why;
    }
}

// Checks Violation itself on a forbidden and an allowed include for each rule, so a rule that
// never fires is caught even while the real tree is clean.
TEST(IncludeOrder, TheRulesCatchEachKindOfWrongArrow) {
    const struct {
        Include Inc;
        bool Wrong;
    } cases[] = {
        {{"model/RowEngine.cpp", "QString", true}, true},
        {{"model/RowEngine.cpp", "platform/Controls.h", false}, true},
        {{"model/RowEngine.cpp", "model/Table.h", false}, false},
        {{"reduction/core/Reduction.cpp", "QVector", true}, true},
        {{"reduction/core/Reduction.cpp", "reduction/Reduc.h", false}, true},
        {{"reduction/core/Reduction.cpp", "model/SystemModel.h", false}, false},
        {{"platform/Controls.cpp", "context/Palette.h", false}, true},
        {{"platform/Controls.cpp", "model/Table.h", false}, true},
        {{"platform/Controls.cpp", "QLabel", true}, false},
        {{"context/HelpForm.h", "mainwindow/Huvf.h", false}, true},
        {{"context/HelpForm.h", "platform/Controls.h", false}, false},
        {{"conditions/Gvillkor.h", "app/Startup.h", false}, true},
        {{"conditions/Gvillkor.h", "mainwindow/Huvf.h", false}, true},
        {{"printing/Skriv.cpp", "conditions/Lagvillkor.h", false}, true},
        {{"reduction/Poeng.cpp", "coordination/BuildSystem.h", false}, true},
        {{"mainwindow/Huvf.cpp", "mainwindow/Info.h", false}, false},
        {{"mainwindow/VersionNotice.cpp", "operator/core/OperatorRequests.h", false}, false},
        {{"conditions/Gvillkor.h", "context/Actions.h", false}, false},
        {{"context/AppContext.h", "coordination/Coordinator.h", false}, true},
        {{"coordination/BuildSystem.cpp", "conditions/Lagvillkor.h", false}, false},
        {{"coordination/Coordinator.cpp", "app/Startup.h", false}, true},
        {{"app/Startup.cpp", "coordination/Coordinator.h", false}, false},
        {{"app/Startup.cpp", "conditions/Gvillkor.h", false}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(!Violation(c.Inc).empty(), c.Wrong) << c.Inc.File << " -> " << c.Inc.Target;
}
