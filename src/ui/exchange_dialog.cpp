/*
 * Builds the modal export dialog: a read-only help text sized to fit its lines, a combo box of
 * what to export, a compatibility check box, and OK and Abbrechen buttons. A caller fills the
 * combo with fuellen before showing the dialog and reads wahl and abwaertskompatibel once it has
 * closed. OK stores the combo's current index in wahl_, Abbrechen stores -1, and fuellen resets it
 * to -1.
 */
#include "ui/exchange_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::ui {

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExportKETP"));
    setWindowTitle(QStringLiteral("Einzelnen Tipper Exportieren"));
    auto* l = new QVBoxLayout(this);
    Hilfetext = new QPlainTextEdit;
    Hilfetext->setObjectName(QStringLiteral("Hilfetext"));
    Hilfetext->setReadOnly(true);
    Hilfetext->setFocusPolicy(Qt::NoFocus);
    Hilfetext->setPlainText(
        QStringLiteral("Sie können die Ergebnisse Ihrer Tipprunde oder \n"
                       "einzelne Tipper exportieren um diese Daten z.B. mit \n"
                       "Ihren Kollegen auszutauschen.\n"
                       "Wählen dazu in der Auswahlbox den \n"
                       "entsprechendne Tipper und speichern Sie die Datei. \n"
                       "Diese können Sie dann z.B. per Email versenden und \n"
                       "der Empfänger kann die Informationen dann über die \n"
                       "Import-Funktion mit in seine Tipprunde aufnehmen."));
    // Without wrapping each text line is one screen line, so the loop below can measure the lines
    // one by one.
    Hilfetext->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics fm = Hilfetext->fontMetrics();
    int breite = 0;
    // The box is as wide as its widest line: each line's pixel advance is measured and the largest
    // is kept.
    for (const QString& zeile : Hilfetext->toPlainText().split(QChar('\n')))
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    // rand is the padding on both sides, the frame width plus 6 pixels, doubled; with a 1 pixel
    // frame that adds 14 pixels to both width and height.
    const int rand = 2 * (Hilfetext->frameWidth() + 6);
    // The height fits eight lines, the number of lines in the help text, so it shows in full
    // without scrolling.
    Hilfetext->setFixedSize(breite + rand, 8 * fm.lineSpacing() + rand);
    l->addWidget(Hilfetext);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Export von:")));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ExportComboBox1"));
    ComboBox1->setMinimumWidth(200);
    zeile->addWidget(ComboBox1, 1);
    l->addLayout(zeile);
    CheckBox1 = new QCheckBox(QStringLiteral("Abwärtskompatibel zu Kugelwerk 2002"));
    CheckBox1->setObjectName(QStringLiteral("ExportCheckBox1"));
    l->addWidget(CheckBox1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("OK"));
    OkButton->setObjectName(QStringLiteral("ExportOkButton"));
    OkButton->setDefault(true);
    AbbrechenButton = new QPushButton(QStringLiteral("Abbrechen"));
    AbbrechenButton->setObjectName(QStringLiteral("ExportAbbrechenButton"));
    knoepfe->addWidget(OkButton);
    knoepfe->addWidget(AbbrechenButton);
    l->addLayout(knoepfe);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // The index is read at click time: 0 is the round's name, and k is the k-th tipper of the
        // list given to fuellen.
        wahl_ = ComboBox1->currentIndex();
        accept();
    });
    connect(AbbrechenButton, &QPushButton::clicked, this, [this] {
        wahl_ = -1;
        reject();
    });
}

void ExportDialog::fuellen(const QString& rundenname, const QStringList& tipper) {
    ComboBox1->clear();
    ComboBox1->addItem(rundenname);
    ComboBox1->addItems(tipper);
    // Index 0 selects the round's results by default.
    ComboBox1->setCurrentIndex(0);
    // Resetting wahl_ keeps an earlier choice from surviving a refill.
    wahl_ = -1;
}

bool ExportDialog::abwaertskompatibel() const {
    return CheckBox1->isChecked();
}

}  // namespace kw::ui
