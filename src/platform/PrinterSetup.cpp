#include "platform/PrinterSetup.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

// The papers offered where the printer names none: a PDF file, a queue that
// does not say, or one the print system did not describe.
constexpr std::array CommonPapers = {QPageSize::A3,
                                     QPageSize::A4,
                                     QPageSize::A5,
                                     QPageSize::B5,
                                     QPageSize::Letter,
                                     QPageSize::Legal,
                                     QPageSize::ExecutiveStandard};

// Known sizes whose toolkit names are not the set-up's: the toolkit's other
// "Executive" of 7.5 x 10 in, which no printer calls so, beside the one of
// 7.25 x 10.5 in that printers do; and two names that say nothing of the
// size in Swedish, given it as the other inch sizes have it.
struct OwnName {
    QPageSize::PageSizeId Id;
    const char* Name;
};
constexpr OwnName OwnNames[] = {
    {QPageSize::Executive, "7,5 x 10 tum"},
    {QPageSize::Statement, "Statement (5,5 x 8,5 tum)"},
    {QPageSize::TabloidExtra, "Tabloid Extra (12 x 18 tum)"},
};

// A length in millimetres, rounded to decimals places, with a decimal comma
// and without trailing zeros.
QString Millimetres(qreal mm, int decimals) {
    QString text = QString::number(mm, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    return text.replace('.', ',');
}

// A paper's name with the size of a paper of no known size in decimals
// places of a millimetre.
QString PaperName(const QPageSize& paper, int decimals) {
    if (paper.id() != QPageSize::Custom) {
        for (const OwnName& own : OwnNames)
            if (own.Id == paper.id()) return QString::fromUtf8(own.Name);
        return QPageSize::name(paper.id());
    }
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return QString::fromUtf8("Anpassad (%1 x %2 mm)")
        .arg(Millimetres(mm.width(), decimals), Millimetres(mm.height(), decimals));
}

// A queue's status: what the print system says of it, or why it says
// nothing.
QString StatusText(const PrintSystemView& printSystem, const QueueDetails* queue) {
    if (!printSystem.Answered) return QString::fromUtf8("Svarar inte");
    if (!queue) return QString::fromUtf8("Finns inte i utskriftssystemet");
    switch (queue->State) {
    case 3: return QString::fromUtf8("Klar");
    case 4: return QString::fromUtf8("Skriver ut");
    case 5: return QString::fromUtf8("Stoppad");
    default: return QString();
    }
}

class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(const PrinterChoice& current, const PrintSystemView& printSystem, QWidget* parent)
        : QDialog(parent), choice_(current), printSystem_(printSystem) {
        setWindowTitle(QString::fromUtf8("Utskriftsformat"));
        auto* printerBox = new QGroupBox(QString::fromUtf8("Skrivare"), this);
        printerBox->setObjectName("printerBox");
        auto* printerForm = new QFormLayout(printerBox);
        if (!printSystem.Answered) {
            auto* note = new QLabel(
                QString::fromUtf8("Utskriftssystemet svarar inte. Skrivarna kan inte visas just nu."), printerBox);
            note->setObjectName("printSystemNote");
            note->setTextFormat(Qt::PlainText);
            printerForm->addRow(note);
        }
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
        duplex_->addItem(QString::fromUtf8("Av"), int(PrintSides::OneSided));
        duplex_->addItem(QString::fromUtf8("Vänd längs långsidan"), int(PrintSides::LongEdge));
        duplex_->addItem(QString::fromUtf8("Vänd längs kortsidan"), int(PrintSides::ShortEdge));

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

        // The print system's queues; a chosen queue that it does not list
        // (deleted, or a print system that does not answer) stays chosen
        // until the player chooses another.
        QStringList names;
        for (const QueueDetails& q : printSystem.Queues) names << q.Name;
        for (const QString& kept : {printSystem.DefaultName, current.PrinterName})
            if (!kept.isEmpty() && !names.contains(kept)) names.prepend(kept);
        for (const QString& name : names) printer_->addItem(name, name);
        printer_->addItem(QString::fromUtf8(FileEntry), QString());
        printer_->setCurrentIndex(printer_->findData(current.PrinterName));
        (current.Orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
        copies_->setValue(current.Copies);
        if (current.PaperChosen) picked_ = current.Paper;
        ShowPrinter(true);
        connect(printer_, &QComboBox::currentIndexChanged, this, [this] { ShowPrinter(false); });
        // Only the player's own choice counts as chosen.
        connect(paper_, &QComboBox::activated, this, [this](int i) {
            if (i >= 0 && i < papers_.size()) picked_ = papers_[i];
        });
    }

    // What the controls show; only what the chosen printer applies. Of a
    // queue the print system did not describe, the two-sided printing stays
    // as it was: nothing said it changed.
    PrinterChoice Chosen() const {
        PrinterChoice c = choice_;
        c.PrinterName = printer_->currentData().toString();
        if (const int i = paper_->currentIndex(); i >= 0 && i < papers_.size()) c.Paper = papers_[i];
        c.PaperChosen = picked_.isValid() && c.Paper.isEquivalentTo(picked_);
        c.Orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        const bool queue = !c.PrinterName.isEmpty();
        c.Copies = queue ? copies_->value() : 1;
        if (!queue)
            c.Sides = PrintSides::OneSided;
        else if (!described_ && c.PrinterName == choice_.PrinterName)
            c.Sides = choice_.Sides;
        else
            c.Sides = twoSided_ ? PrintSides(duplex_->currentData().toInt()) : PrintSides::OneSided;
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

    // The chosen printer's description, papers and job settings: at the
    // opening the printer it had, or one the player has just chosen.
    void ShowPrinter(bool opening) {
        const QString name = printer_->currentData().toString();
        const bool queue = !name.isEmpty();
        const QueueDetails* info = queue ? printSystem_.Find(name) : nullptr;
        described_ = info != nullptr;
        status_->setText(queue ? StatusText(printSystem_, info) : QString());
        type_->setText(queue ? (info ? info->MakeAndModel : QString()) : QString::fromUtf8("PDF-fil"));
        location_->setText(info ? info->Location : QString());
        comment_->setText(info ? info->Info : QString());

        // The printer it had keeps its paper where it has it; a newly chosen
        // one is taken with the paper the player chose, when it has that,
        // else with its own. A file, or a queue the print system did not
        // describe, offers the common papers and the one shown.
        const int at = paper_->currentIndex();
        const QPageSize shown = at >= 0 && at < papers_.size() ? papers_[at] : choice_.Paper;
        const QPageSize paper = opening             ? PaperForPrinter(info, choice_.Paper, true)
                                : picked_.isValid() ? PaperForPrinter(info, picked_, true)
                                                    : PaperForPrinter(info, shown, false);
        QList<QPageSize> papers = info ? info->Papers : QList<QPageSize>();
        if (papers.isEmpty()) {
            for (QPageSize::PageSizeId id : CommonPapers) papers << QPageSize(id);
            if (paper.isValid() && !HasPaper(papers, paper)) papers << paper;
        }
        const QStringList names = PaperNames(papers);
        // Papers of the same name to the hundredth of a millimetre are one.
        papers_.clear();
        QStringList shownNames;
        for (int i = 0; i < papers.size(); ++i)
            if (!shownNames.contains(names[i])) {
                papers_ << papers[i];
                shownNames << names[i];
            }
        int current = 0;
        for (int i = 0; i < papers_.size(); ++i)
            if (papers_[i].isEquivalentTo(paper)) current = i;
        const QSignalBlocker quiet(paper_);
        paper_->clear();
        paper_->addItems(shownNames);
        paper_->setCurrentIndex(current);

        // A file gets one copy of every page, on one side: copies and
        // two-sided printing are the print system's.
        jobBox_->setVisible(queue);
        twoSided_ = info && info->TwoSided;
        if (auto* form = qobject_cast<QFormLayout*>(jobBox_->layout())) form->setRowVisible(duplex_, twoSided_);
        const int wanted = duplex_->findData(int(twoSided_ ? choice_.Sides : PrintSides::OneSided));
        duplex_->setCurrentIndex(std::max(0, wanted));
    }

    PrinterChoice choice_;
    PrintSystemView printSystem_;
    QComboBox* printer_;
    QLabel *status_, *type_, *location_, *comment_;
    QComboBox* paper_;
    QList<QPageSize> papers_;  // the papers of paper_, in its order
    QPageSize picked_;         // the paper the player chose; invalid: none
    QRadioButton *portrait_, *landscape_;
    QGroupBox* jobBox_;
    QSpinBox* copies_;
    QComboBox* duplex_;
    bool twoSided_ = false;   // the chosen printer prints on both sides
    bool described_ = false;  // the print system described the chosen printer
};

}  // namespace

QString PaperName(const QPageSize& paper) { return PaperName(paper, 1); }

QStringList PaperNames(const QList<QPageSize>& papers) {
    QStringList tenths;
    for (const QPageSize& p : papers) tenths << PaperName(p, 1);
    QStringList names = tenths;
    for (int i = 0; i < papers.size(); ++i)
        if (tenths.count(tenths[i]) > 1) names[i] = PaperName(papers[i], 2);
    return names;
}

std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, const PrintSystemView& printSystem,
                                             QWidget* parent) {
    PrinterSetupDialog dialog(current, printSystem, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace vindra
