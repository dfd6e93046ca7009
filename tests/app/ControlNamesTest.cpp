// Every control of every window carries a name of its own: tests and code
// find controls by name, so a name given twice in a window (a copied layout
// row, a block numbered wrong) would hide one control behind another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>

#include "app/AllWindows.h"
#include "platform/Controls.h"

using namespace vindra;

TEST(ControlNames, NoTwoControlsOfAWindowShareAName) {
    test::AllWindows all;
    int forms = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(top);
        if (!form) continue;
        ++forms;
        QSet<QString> seen;
        for (QWidget* c : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isWindow()) continue;
            EXPECT_FALSE(c->objectName().isEmpty())
                << form->objectName().toStdString() << ": a " << c->metaObject()->className() << " has no name";
            EXPECT_FALSE(seen.contains(c->objectName()))
                << form->objectName().toStdString() << ": " << c->objectName().toStdString() << " is given twice";
            seen.insert(c->objectName());
        }
    }
    EXPECT_GT(forms, 1);
}
