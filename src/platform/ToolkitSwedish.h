#pragma once
// The toolkit's own dialogs in Swedish whatever the machine's language: the
// texts of the file and font dialogs, the paper sizes' names that the
// printer set-up lists, the standard buttons and the edits' menus, and what
// those dialogs show beside their texts (the sizes and dates of the file
// dialogs, the font dialog's style names).

#include <QObject>
#include <QString>
#include <memory>

class QTranslator;

namespace vindra {

// The toolkit's texts in Swedish: Qt's Swedish catalogue from the toolkit's
// translations folder, with the texts it lacks filled in, in the wording of
// the designed platform's dialogs. catalogueFound tells whether the
// catalogue was read.
std::unique_ptr<QTranslator> MakeToolkitSwedish(bool* catalogueFound = nullptr);

// An event filter for the application: each file dialog shows its sizes and
// dates in Swedish, and each font dialog its style names ("Fet kursiv"),
// while the fonts chosen stay the same.
std::unique_ptr<QObject> MakeToolkitDialogsSwedish();

// A style name as a font gives it ("Bold Italic", "Regular") in Swedish
// ("Fet kursiv", "Normal"); words it does not know stay as they are.
QString SwedishStyleName(const QString& style);

}  // namespace vindra
