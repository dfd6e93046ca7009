#include "platform/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <exception>
#include <iostream>

#include "platform/Services.h"

namespace vindra {

namespace {
Dialogs* errorDialogs = nullptr;

template <typename F>
void Barrier(F&& run) {
    try {
        run();
    } catch (const std::exception& e) {
        ReportUnhandledError(UnhandledErrorText(e.what()));
    } catch (...) {
        ReportUnhandledError(UnhandledErrorText(nullptr));
    }
}
}  // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

QString UnhandledErrorText(const char* what) {
    QString text = "Ett oväntat fel inträffade";
    if (what && *what) text += ": " + QString::fromUtf8(what);
    return text;
}

void SetErrorDialogs(Dialogs* dialogs) { errorDialogs = dialogs; }

void ReportUnhandledError(const QString& text) {
    if (errorDialogs) {
        // The message box itself must not lose the error when it fails.
        try {
            errorDialogs->Message(text);
            return;
        } catch (...) {
        }
    }
    std::cerr << text.toStdString() << std::endl;
}

void RunHandler(const std::function<void()>& handler) {
    if (handler) Barrier(handler);
}

bool RunHandler(const std::function<bool()>& handler, bool fallback) {
    if (!handler) return fallback;
    bool answer = fallback;
    Barrier([&] { answer = handler(); });
    return answer;
}

namespace {
// Qt's Swedish catalogue as the system ships it was made for an older Qt:
// the standard buttons and the text boxes' menus now ask for their texts
// under other names, and a few texts of the file and printer dialogs are
// not in it. The moved texts are looked up where the catalogue keeps them,
// the missing ones come from the table below.
class ToolkitSwedish : public QTranslator {
public:
    bool Load() {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        return catalogue_.load("qtbase_sv", folder) || catalogue_.load("qt_sv", folder);
    }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (!context || !source) return QString();
        QString text = catalogue_.translate(context, source, disambiguation, n);
        if (!text.isEmpty()) return text;
        for (const auto& [now, before] : MovedContexts)
            if (std::strcmp(context, now) == 0) text = catalogue_.translate(before, source, disambiguation, n);
        if (!text.isEmpty()) return text;
        for (const auto& missing : MissingTexts)
            if (std::strcmp(context, missing.Context) == 0 && std::strcmp(source, missing.Source) == 0)
                return QString::fromUtf8(missing.Swedish);
        return QString();
    }

    bool isEmpty() const override { return false; }

private:
    struct Moved {
        const char* Now;
        const char* Before;
    };
    static constexpr Moved MovedContexts[] = {
        {"QPlatformTheme", "QDialogButtonBox"},
        {"QWidgetTextControl", "QTextControl"},
    };
    struct Missing {
        const char* Context;
        const char* Source;
        const char* Swedish;
    };
    static constexpr Missing MissingTexts[] = {
        {"QFileDialog", "Look in:", "Leta i:"},
        {"QPrintDialog", "&Print", "Skriv &ut"},
        {"QPrintDialog", "&Options >>", "&Alternativ >>"},
        {"QPrintDialog", "&Options <<", "&Alternativ <<"},
        {"QPrintWidget", "P&roperties", "&Egenskaper"},
    };
    QTranslator catalogue_;
};
}  // namespace

std::unique_ptr<QTranslator> MakeToolkitSwedish(bool* catalogueFound) {
    auto swedish = std::make_unique<ToolkitSwedish>();
    const bool found = swedish->Load();
    if (catalogueFound) *catalogueFound = found;
    return swedish;
}

VindraApplication::VindraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
    swedish_ = MakeToolkitSwedish();
    installTranslator(swedish_.get());
}

VindraApplication::~VindraApplication() = default;

bool VindraApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Barrier([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace vindra
