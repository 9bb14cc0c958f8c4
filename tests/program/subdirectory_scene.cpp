/*
 * Lays out the folders for the subdirectory tests and reads back what a run left behind. The tree
 * is on disk before the environment starts, because the constructor fills it through a member
 * declared ahead of the environment. A script can change the disk midway through late(), whose
 * handler keeps a pointer to the scene, so the scene must outlive the run.
 */
#include "tests/program/subdirectory_scene.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "win16/kernel/kernel.h"

namespace subdirectory_test {

namespace {

std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

bool fill(const TempDir& c) {
    c.dir("WORK/old");
    c.file("WORK/full/keep.txt", "kept");
    c.file("WORK/a.txt");
    return true;
}

} // namespace

Scene::Scene(bool d_on_c)
    : made(fill(c)),
      env(80, 25, {drive('C', c), drive('D', d_on_c ? c : d)}, (c.path() / "WORK").string()) {}

std::vector<std::string> Scene::holds(const std::string& relative) const {
    std::vector<std::string> names;
    // Lists one level only; the sort is needed because directory_iterator gives no fixed order.
    for (const auto& entry : std::filesystem::directory_iterator(c.path() / relative))
        names.push_back(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    std::sort(names.begin(), names.end());
    return names;
}

zelvan_test::Calls::value_type Scene::late() const {
    return {"late", zelvan_test::check([this] {
                c.file("WORK/late.txt");
                c.dir("WORK/later");
            })};
}

std::vector<std::string> boxes(const std::string& transcript) {
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("box ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

int live_proc_instances(Headless& env) { return env.environment().kernel().live_proc_instances(); }

HWND dialog(const std::string& caption) { return FindWindow(nullptr, caption.c_str()); }

} // namespace subdirectory_test
