// The window's remembered place: what the next start reads back, and files that
// make no window (hand-edited, cut short) are set aside with a line, never obeyed.

#include "app/window_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives each test a directory of its own under the system's temp folder, named after the running
// test, so no test reads a file another one wrote.
class WindowPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bs-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was stopped before TearDown leaves its directory behind; an old file there
        // would break the test that expects none.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the caller reads it. Opening truncates, so each call replaces the previous text.
    void Write(const std::string& text) { std::ofstream(app::WindowPlaceFile(dir)) << text; }
    std::filesystem::path dir;
};

TEST_F(WindowPlaceTest, WhatWasWrittenIsReadBackAndNoFileMeansCentred) {
    std::string why;
    EXPECT_FALSE(app::ReadWindowPlace(app::WindowPlaceFile(dir), &why));
    EXPECT_EQ(why, "") << "a first start has no file, and that is no problem";
    // SetUp does not make "new", so the write has to create the folder itself. The negative x
    // checks that the sign survives the round trip.
    ASSERT_TRUE(app::WriteWindowPlace(app::WindowPlaceFile(dir / "new"), {-40, 25, 600, 1066}, &why)) << why;
    auto p = app::ReadWindowPlace(app::WindowPlaceFile(dir / "new"), &why);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, -40);
    EXPECT_EQ(p->y, 25);
    EXPECT_EQ(p->width, 600);
    EXPECT_EQ(p->height, 1066);
}

TEST_F(WindowPlaceTest, AFileThatMakesNoWindowIsIgnoredWithAReason) {
    // From the fourth text on, each is well-formed JSON with one fault: a missing height, a size
    // too small or too large, an x of 1e12 that overflows a 32-bit int, a string, a fraction.
    for (const char* text : {"", "{", "[1, 2]", R"({"x": 0, "y": 0, "width": 500})",
                             R"({"x": 0, "y": 0, "width": 100, "height": 900})",
                             R"({"x": 0, "y": 0, "width": 500, "height": 99999})",
                             R"({"x": 1e12, "y": 0, "width": 500, "height": 900})",
                             R"({"x": "left", "y": 0, "width": 500, "height": 900})",
                             R"({"x": 0.5, "y": 0, "width": 500, "height": 900})"}) {
        SCOPED_TRACE(text);
        Write(text);
        // Fresh for each text, so a reason left by the one before cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(app::ReadWindowPlace(app::WindowPlaceFile(dir), &why));
        EXPECT_NE(why.find("window.json"), std::string::npos) << why;
    }
}

}  // namespace
