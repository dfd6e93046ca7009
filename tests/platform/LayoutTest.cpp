// Layout tables: every row becomes its control with the properties it names,
// in table order, assigned to its target; a repeated block is moved and
// numbered.
#include <gtest/gtest.h>

#include "model/Table.h"
#include "platform/Colors.h"
#include "platform/Layout.h"

using namespace vindra;

namespace {

// Each test gets a fresh form, and every control is built as a direct child of it.
struct LayoutFixture : ::testing::Test {
    Form form{"F", "Test", 400, 300};

    template <typename T>
    T* Find(const char* name) {
        // Only direct children are searched, so a control nested inside another widget would not
        // be found and the lookup would return null.
        return form.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }
};

TEST_F(LayoutFixture, EveryRowBecomesItsControlWithTheNamedProperties) {
    Label* title = nullptr;
    Edit* edit = nullptr;
    SpinEdit* spin = nullptr;
    ScrollBar* bar = nullptr;
    Button* ok = nullptr;
    Memo* memo = nullptr;
    StringGrid* grid = nullptr;
    std::vector<QWidget*> group;
    // BuildControls returns the made widgets in table order. A row given a pointer such as &title
    // also writes its control into that pointer. Into(group) appends the control to group, in row
    // order.
    const std::vector<QWidget*> made =
        BuildControls(&form, {
                                 ControlSpec(ControlKind::Shape, "Frame", 5, 5, 200, 100).Frame(colors::Maroon),
                                 ControlSpec(&title, "Title", 10, 10, 120, 14, "Förbjudet")
                                     .Fill(colors::Red)
                                     .Centre()
                                     .Pixels(14)
                                     .Bold()
                                     .Ink(colors::White)
                                     .Into(group),
                                 ControlSpec(ControlKind::Label, "Right", 10, 30, 50, 14, "12345")
                                     .Align(Qt::AlignRight | Qt::AlignTop)
                                     .Indent(2)
                                     .Hidden(),
                                 ControlSpec(&edit, "E", 10, 50, 40, 21, "40").MaxLength(2).Into(group),
                                 ControlSpec(&spin, "Spin", 60, 50, 70, 21).Range(1, 100, 5).Step(10),
                                 ControlSpec(&bar, "Bar", 10, 80, 17, 150).Range(1, 16, 3).Step(5),
                                 ControlSpec(&ok, "OK", 150, 200, 75, 25, "OK").Default().Disabled(),
                                 ControlSpec(&memo, "Memo", 200, 10, 150, 80, "rad ett").VScroll(Qt::ScrollBarAsNeeded),
                                 ControlSpec(&grid, "Grid", 200, 100, 150, 80).Grid(5, 2),
                             });

    // Table order is stacking order, the last row on top.
    ASSERT_EQ(made.size(), 9u);
    EXPECT_EQ(made.front()->objectName(), "Frame");
    // The point (12,12) lies inside both Frame (5..204, 5..104) and Title (10..129, 10..23).
    // childAt returning title shows that the later row stacks above the earlier one.
    EXPECT_EQ(form.childAt(12, 12), title);
    // Title and Right stand next to each other in the form's children list, so each row was added
    // right after the row before it.
    EXPECT_EQ(form.children().indexOf(made[1]) + 1, form.children().indexOf(made[2]));

    ASSERT_TRUE(title && edit && spin && bar && ok && memo && grid);
    EXPECT_EQ(Find<Shape>("Frame")->Pen(), colors::Maroon);
    EXPECT_EQ(title, Find<Label>("Title"));
    EXPECT_EQ(title->geometry(), QRect(10, 10, 120, 14));
    EXPECT_EQ(title->Caption(), QString::fromUtf8("Förbjudet"));
    EXPECT_EQ(title->Color(), colors::Red);
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->font().pixelSize(), 14);
    EXPECT_TRUE(title->Bold());
    EXPECT_EQ(title->FontColor(), colors::White);
    // Only the two rows that call Into are collected, in table order; rows without it, such as
    // Spin, are absent.
    EXPECT_EQ(group, (std::vector<QWidget*>{title, edit}));

    auto* right = Find<Label>("Right");
    EXPECT_EQ(right->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_EQ(right->indent(), 2);
    EXPECT_TRUE(right->isHidden());
    EXPECT_FALSE(title->isHidden());
    // The Right row names no Bold, unlike the Title row.
    EXPECT_FALSE(right->font().bold());  // the form's font where a row names none

    EXPECT_EQ(edit->Text(), "40");
    EXPECT_EQ(edit->maxLength(), 2);
    // Range(1, 100, 5) leaves the value at its third argument, 5. Step(10) makes one StepUp go
    // from 5 to 15.
    EXPECT_EQ(spin->Value(), 5);
    spin->StepUp();
    EXPECT_EQ(spin->Value(), 15);
    // The Bar row is 17 wide and 150 high.
    EXPECT_EQ(bar->orientation(), Qt::Vertical);  // higher than wide
    EXPECT_EQ(bar->Position(), 3);
    EXPECT_EQ(bar->maximum(), 16);
    // On a scroll bar, Step sets the page step; on the spin edit it set the single step.
    EXPECT_EQ(bar->pageStep(), 5);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(memo->Text(), "rad ett");
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->rowCount(), 2);
}

TEST_F(LayoutFixture, ARepeatedBlockIsMovedAndNumberedOncePerBlock) {
    Table<Label*, 1, 3> heads{};
    Table<Edit*, 1, 3> limits{};
    // Each call builds the same two rows. BlockOffset{dx, dy, k} moves block k by 100*(k-1) across
    // and 5*(k-1) down, and puts k for %1 in names and captions. For k = 3, LV3 stands at (210,
    // 30) with the caption "Villkor 3".
    for (int k = 1; k <= 3; ++k)
        BuildControls(&form,
                      {
                          {&heads[k], "LV%1", 10, 20, 60, 14, "Villkor %1"},
                          {&limits[k], "E%1Min", 10, 40, 30, 21, "0"},
                      },
                      BlockOffset{100 * (k - 1), 5 * (k - 1), k});

    for (int k = 1; k <= 3; ++k) {
        // heads[k] and limits[k] are each filled by block k's own call, so none may be left null.
        ASSERT_TRUE(heads[k] && limits[k]);
        EXPECT_EQ(heads[k]->objectName(), QString("LV%1").arg(k));
        EXPECT_EQ(heads[k]->Caption(), QString("Villkor %1").arg(k));
        // For k = 2: (10 + 100, 20 + 5) = (110, 25).
        EXPECT_EQ(heads[k]->pos(), QPoint(10 + 100 * (k - 1), 20 + 5 * (k - 1)));
        EXPECT_EQ(limits[k]->objectName(), QString("E%1Min").arg(k));
        // The offset moves every row of a block alike; E2Min stands at (110, 45).
        EXPECT_EQ(limits[k]->pos(), QPoint(10 + 100 * (k - 1), 40 + 5 * (k - 1)));
    }
}

}  // namespace
