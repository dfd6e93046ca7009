#include "platform/PrinterSetup.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace vindra {

namespace {

// The entry for printing to a file, after the print system's queues.
const char* const FileEntry = "Skriv till fil (PDF)";

// The papers offered where the printer names none (a PDF file, or a queue
// that does not say).
constexpr std::array CommonPapers = {QPageSize::A3,     QPageSize::A4,    QPageSize::A5,       QPageSize::B5,
                                     QPageSize::Letter, QPageSize::Legal, QPageSize::Executive};

QString StateText(QPrinter::PrinterState state) {
    switch (state) {
    case QPrinter::Idle: return QString::fromUtf8("Klar");
    case QPrinter::Active: return QString::fromUtf8("Skriver ut");
    case QPrinter::Aborted: return QString::fromUtf8("Avbruten");
    case QPrinter::Error: return QString::fromUtf8("Fel");
    }
    return QString();
}

class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(const PrinterChoice& current, QWidget* parent) : QDialog(parent), choice_(current) {
        setWindowTitle(QString::fromUtf8("Utskriftsformat"));
        auto* printerBox = new QGroupBox(QString::fromUtf8("Skrivare"), this);
        printerBox->setObjectName("printerBox");
        auto* printerForm = new QFormLayout(printerBox);
        printer_ = AddRow<QComboBox>(printerForm, "&Namn:", "printerName");
        status_ = AddRow<QLabel>(printerForm, "Status:", "printerStatus");
        type_ = AddRow<QLabel>(printerForm, "Typ:", "printerType");
        location_ = AddRow<QLabel>(printerForm, "Plats:", "printerLocation");
        comment_ = AddRow<QLabel>(printerForm, "Kommentar:", "printerComment");
        for (QLabel* l : {status_, type_, location_, comment_}) l->setTextFormat(Qt::PlainText);

        auto* paperBox = new QGroupBox(QString::fromUtf8("Papper"), this);
        paperBox->setObjectName("paperBox");
        auto* paperForm = new QFormLayout(paperBox);
        paper_ = AddRow<QComboBox>(paperForm, "&Storlek:", "paperSize");

        auto* orientationBox = new QGroupBox(QString::fromUtf8("Orientering"), this);
        orientationBox->setObjectName("orientationBox");
        auto* orientationColumn = new QVBoxLayout(orientationBox);
        portrait_ = new QRadioButton(QString::fromUtf8("S&tående"), orientationBox);
        portrait_->setObjectName("portrait");
        landscape_ = new QRadioButton(QString::fromUtf8("&Liggande"), orientationBox);
        landscape_->setObjectName("landscape");
        orientationColumn->addWidget(portrait_);
        orientationColumn->addWidget(landscape_);

        jobBox_ = new QGroupBox(QString::fromUtf8("Utskrift"), this);
        jobBox_->setObjectName("jobBox");
        auto* jobForm = new QFormLayout(jobBox_);
        copies_ = AddRow<QSpinBox>(jobForm, "Antal &kopior:", "copies");
        copies_->setRange(1, 999);
        duplex_ = AddRow<QComboBox>(jobForm, "&Dubbelsidig utskrift:", "duplex");
        duplex_->addItem(QString::fromUtf8("Av"), int(QPrinter::DuplexNone));
        duplex_->addItem(QString::fromUtf8("Vänd längs långsidan"), int(QPrinter::DuplexLongSide));
        duplex_->addItem(QString::fromUtf8("Vänd längs kortsidan"), int(QPrinter::DuplexShortSide));

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* paperRow = new QHBoxLayout;
        paperRow->addWidget(paperBox, 1);
        paperRow->addWidget(orientationBox);
        auto* column = new QVBoxLayout(this);
        column->addWidget(printerBox);
        column->addLayout(paperRow);
        column->addWidget(jobBox_);
        column->addWidget(buttons);
        column->setSizeConstraint(QLayout::SetFixedSize);

        // The print system's queues; a chosen queue that it no longer lists
        // (a print system that has stopped) stays chosen until the player
        // chooses another.
        QStringList names = QPrinterInfo::availablePrinterNames();
        if (!current.PrinterName.isEmpty() && !names.contains(current.PrinterName)) names.prepend(current.PrinterName);
        for (const QString& name : names) printer_->addItem(name, name);
        printer_->addItem(QString::fromUtf8(FileEntry), QString());
        printer_->setCurrentIndex(printer_->findData(current.PrinterName));
        (current.Orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
        copies_->setValue(current.Copies);
        ShowPrinter();
        connect(printer_, &QComboBox::currentIndexChanged, this, [this] { ShowPrinter(); });
    }

    // What the controls show; only what the chosen printer applies.
    PrinterChoice Chosen() const {
        PrinterChoice c = choice_;
        c.PrinterName = printer_->currentData().toString();
        if (const int i = paper_->currentIndex(); i >= 0 && i < papers_.size()) c.Paper = papers_[i];
        c.Orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        const bool queue = !c.PrinterName.isEmpty();
        c.Copies = queue ? copies_->value() : 1;
        c.Duplex = queue && twoSided_ ? QPrinter::DuplexMode(duplex_->currentData().toInt()) : QPrinter::DuplexNone;
        return c;
    }

private:
    template <typename W>
    W* AddRow(QFormLayout* form, const char* caption, const char* name) {
        auto* w = new W(form->parentWidget());
        w->setObjectName(name);
        auto* label = new QLabel(QString::fromUtf8(caption), form->parentWidget());
        label->setBuddy(w);
        form->addRow(label, w);
        return w;
    }

    // The chosen printer's description, papers and job settings.
    void ShowPrinter() {
        const QString name = printer_->currentData().toString();
        const QPrinterInfo info = name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(name);
        const bool queue = !name.isEmpty();
        status_->setText(queue ? (info.isNull() ? QString::fromUtf8("Svarar inte") : StateText(info.state()))
                               : QString());
        type_->setText(queue ? info.makeAndModel() : QString::fromUtf8("PDF-fil"));
        location_->setText(info.location());
        comment_->setText(info.description());

        // The paper shown stays when the new printer has it too.
        const int at = paper_->currentIndex();
        const QPageSize shown = at >= 0 && at < papers_.size() ? papers_[at] : choice_.Paper;
        papers_ = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
        if (papers_.isEmpty())
            for (QPageSize::PageSizeId id : CommonPapers) papers_ << QPageSize(id);
        int current = -1;
        for (int i = 0; i < papers_.size() && current < 0; ++i)
            if (papers_[i].isEquivalentTo(shown)) current = i;
        if (current < 0 && shown.isValid()) {
            papers_ << shown;
            current = static_cast<int>(papers_.size()) - 1;
        }
        const QSignalBlocker quiet(paper_);
        paper_->clear();
        for (const QPageSize& p : papers_) paper_->addItem(p.name());
        paper_->setCurrentIndex(std::max(0, current));

        // A file gets one copy of every page, on one side: copies and
        // two-sided printing are the print system's.
        jobBox_->setVisible(queue);
        const QList<QPrinter::DuplexMode> duplex =
            info.isNull() ? QList<QPrinter::DuplexMode>() : info.supportedDuplexModes();
        twoSided_ = duplex.contains(QPrinter::DuplexLongSide) || duplex.contains(QPrinter::DuplexShortSide);
        if (auto* form = qobject_cast<QFormLayout*>(jobBox_->layout())) form->setRowVisible(duplex_, twoSided_);
        // Qt's automatic choice binds on the long side.
        const QPrinter::DuplexMode kept =
            choice_.Duplex == QPrinter::DuplexAuto ? QPrinter::DuplexLongSide : choice_.Duplex;
        const int wanted = duplex_->findData(int(twoSided_ ? kept : QPrinter::DuplexNone));
        duplex_->setCurrentIndex(std::max(0, wanted));
    }

    PrinterChoice choice_;
    QComboBox* printer_;
    QLabel *status_, *type_, *location_, *comment_;
    QComboBox* paper_;
    QList<QPageSize> papers_;  // the papers of paper_, in its order
    QRadioButton *portrait_, *landscape_;
    QGroupBox* jobBox_;
    QSpinBox* copies_;
    QComboBox* duplex_;
    bool twoSided_ = false;  // the chosen printer prints on both sides
};

}  // namespace

std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, QWidget* parent) {
    PrinterSetupDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace vindra
