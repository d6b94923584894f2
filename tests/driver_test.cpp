// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "ui/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/fake_controls.h"
#include "tests/null_controls.h"
#include "ui/control_table.h"
#include "ui/front_end.h"

namespace {

using ui::kControls;
using ui::Kind;

// A front-end that keeps what it is told and controls that do nothing, lent to the driver row
// by row as a front-end lends its own.
class Lender final : public ui::FrontEnd {
  public:
    using Label = quiz_test::NullLabel;
    using Box = quiz_test::NullBox;
    using Button = quiz_test::NullButton;
    using Line = quiz_test::NullLine;
    using Canvas = quiz_test::NullCanvas;

    // Lends each row a control of its kind, but for the rows left out.
    void lendAll(ui::Driver& driver, const std::vector<std::string>& leftOut) {
        for (std::size_t row = 0; row < kControls.size(); ++row) {
            bool out = false;
            for (const std::string& name : leftOut) out = out || kControls[row].name == name;
            if (!out) lendOne(driver, row, kControls[row].kind);
        }
    }
    void lendOne(ui::Driver& driver, std::size_t row, Kind kind) {
        switch (kind) {
            case Kind::TextBox:
                driver.lend(row, *boxes_.emplace_back(std::make_unique<Box>()));
                break;
            case Kind::CommandButton:
                driver.lend(row, *buttons_.emplace_back(std::make_unique<Button>()));
                break;
            case Kind::Canvas:
                driver.lend(row, canvas_);
                break;
            case Kind::Label:
                driver.lend(row, *labels_.emplace_back(std::make_unique<Label>()));
                break;
            case Kind::Line:
                driver.lend(row, *lines_.emplace_back(std::make_unique<Line>()));
                break;
            case Kind::Picture:
                break;
        }
    }

    void accessibleName(std::size_t row, const std::string& name) override {
        names.push_back(std::string(kControls[row].name) + "=" + name);
    }
    void accessibleDescription(std::size_t row, const std::string& description) override {
        descriptions.push_back(std::string(kControls[row].name) + "=" + description);
    }
    void announce(const std::string&) override {}
    void messageBox(const std::string&, const std::string&) override {}
    void end() override {}

    std::vector<std::string> names;
    std::vector<std::string> descriptions;

  private:
    std::vector<std::unique_ptr<Box>> boxes_;
    std::vector<std::unique_ptr<Button>> buttons_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<std::unique_ptr<Line>> lines_;
    Canvas canvas_;
};

TEST(DriverLoad, LoadsOnceEveryRowIsLent) {
    Lender frontEnd;
    quiz_test::ScriptedRandom random;
    ui::Driver driver(frontEnd, random);
    frontEnd.lendAll(driver, {});
    driver.load();
    EXPECT_EQ(random.seeds, 1);
    // Before the first question only the mark is named, as nothing entered.
    EXPECT_EQ(frontEnd.names, (std::vector<std::string>{"Label8=未入力"}));
}

// A front-end that forgets a control, or lends one of another kind, is told which row at its
// first start, not at the row's first use deep in a run.
TEST(DriverLoad, StopsNamingTheFirstRowNeverLent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::vector<std::string> leftOut;
        const char* said;
    };
    const Case cases[] = {
        {{"Text1"}, "never lent row 1 of the control table, Text1 \\(a text box\\)"},
        {{"Label2", "Label8"}, "never lent row 13 of the control table, Label8 \\(a label\\)"},
        {{"Line1"}, "row 12 of the control table, Line1 \\(a line\\)"},
        {{"Picture1"}, "row 4 of the control table, Picture1 \\(a canvas\\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftOut.front());
        EXPECT_DEATH(
            {
                Lender frontEnd;
                quiz_test::ScriptedRandom random;
                ui::Driver driver(frontEnd, random);
                frontEnd.lendAll(driver, c.leftOut);
                driver.load();
            },
            c.said);
    }
    // The judge button lent as a label is a button never lent.
    EXPECT_DEATH(
        {
            Lender frontEnd;
            quiz_test::ScriptedRandom random;
            ui::Driver driver(frontEnd, random);
            frontEnd.lendAll(driver, {"Command2"});
            frontEnd.lendOne(driver, ui::rowOf("Command2"), Kind::Label);
            driver.load();
        },
        "row 2 of the control table, Command2 \\(a command button\\)");
}

// The rows the driver names are the ones it says it names, which the page's start screen marks
// for that before the program runs.
TEST(DriverLoad, NamesTheRowsItSaysItNames) {
    Lender frontEnd;
    quiz_test::ScriptedRandom random;
    ui::Driver driver(frontEnd, random);
    frontEnd.lendAll(driver, {});
    driver.load();
    random.pushQuestion(1, 40, 19);
    driver.click(ui::rowOf("Command1"));
    std::vector<std::string> named;
    for (const std::string& n : frontEnd.names) {
        const std::string row = n.substr(0, n.find('='));
        EXPECT_TRUE(ui::Driver::named(ui::rowOf(row))) << n;
        if (std::find(named.begin(), named.end(), row) == named.end()) named.push_back(row);
    }
    EXPECT_EQ(named, (std::vector<std::string>{"Label8", "Label9"}));
    EXPECT_EQ(frontEnd.descriptions.back(), "Picture1=中心角150°のおうぎ形");
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (ui::Driver::named(row)) {
            EXPECT_EQ(kControls[row].kind, Kind::Label);
        }
    }
}

}  // namespace
