// Exchange files from the window: "&Exportieren" with the dialog
// "Einzelnen Tipper Exportieren" and the proposed names, "&Importieren" into
// another round with the manipulation question answered both ways, and a
// damaged file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "files/file_messages.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "ui/evaluation_frames.h"
#include "ui/exchange_dialog.h"
#include "ui/grid_widget.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/tipper_table_page.h"
#include "views/tipper_table_view.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

// Also keeps the names the save dialog proposed.
class VorschlagAufzeichner : public Aufzeichner {
  public:
    // Every name the save dialog was offered, in order; the tests clear it before each export, so
    // a size of one means exactly one save dialog was asked for.
    QStringList vorschlaege;
    // Records the proposed name, then answers through the recorder's own dateiSpeichern with an
    // empty third argument, so queued file names and cancelling work as for any other save.
    QString dateiSpeichernAls(const QString& titel, const QString& filter,
                              const QString& vorschlag) override {
        vorschlaege << vorschlag;
        return dateiSpeichern(titel, filter, QString(), vorschlag);
    }
};

// Four teams over two matchdays, with results only on matchday 1; Grete always takes part, Hans
// only when `hans_tag1` is given, with those two tips on matchday 1.
std::unique_ptr<TTipprunde> runde(const char* hans_tag1) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
        .spieltag(2, "Bochum-Celle, Dessau-Aachen")
        .tipper("Grete");
    // A null `hans_tag1` gives a round with Grete alone, which the import tests use to see Hans
    // appended.
    if (hans_tag1) b.tipper("Hans").tipps("Hans", 1, hans_tag1);
    b.bereich(1, 2);
    // Exact 3, difference 2, tendency 1: the point values the import test adds up.
    b->Regeln.TippExaktPunkte = {3, 3, 3};
    b->Regeln.TippDifferenzPunkte = {2, 2, 2};
    b->Regeln.TippTendenzPunkte = {1, 1, 1};
    return b.release();
}

class Austausch : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        // Both raw pointers point into the recorder whose ownership passes to the window on the
        // next line.
        auto rec = std::make_unique<VorschlagAufzeichner>();
        vorschlag_ = rec.get();
        meldungen_ = rec.get();
        w().setMeldungen(std::move(rec));
        lade(runde("2:1 1:1"));
        // Hans is tipper 1 after Grete; one tip on matchday 2 makes the export carry a matchday
        // beyond the first.
        r().tipper(1).Tipps[2] = {TTipp{1, 0, 0}};
    }
    void lade(std::unique_ptr<TTipprunde> neu) {
        // The whole round is replaced, and every view is refreshed so the pages and boxes show the
        // new tippers.
        r() = std::move(*neu);
        w().AktualisiereAlleAnsichten();
    }
    // "&Exportieren" with entry `eintrag` chosen (-1: "Abbrechen"); the save
    // dialog answers `ziel` (empty: cancelled).
    void exportieren(int eintrag, bool alt, const QString& ziel) {
        ui::ExportDialog* d = w().auswertung()->export_dialog();
        // Runs once the dialog's event loop has started; the captured references are used only
        // while trigger() below is still running.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->ComboBox1->currentIndex(), 0);
            // Entry 0 is the whole round, then one entry per tipper in list order: 1 is Grete, 2
            // is Hans.
            EXPECT_EQ(d->ComboBox1->count(), r().anzahl_tipper() + 1);
            if (eintrag < 0) {
                QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
                return;
            }
            d->ComboBox1->setCurrentIndex(eintrag);
            d->CheckBox1->setChecked(alt);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        // With no queued name the recorder's save dialog returns nothing, which counts as
        // cancelled; clearing afterwards keeps an unused name out of the next call.
        if (!ziel.isEmpty()) m().dateinamen.push_back(ziel);
        w().aktion(QStringLiteral("Exportieren1"))->trigger();
        m().dateinamen.clear();
    }
    void importieren(const QString& quelle) {
        m().dateinamen.push_back(quelle);
        w().aktion(QStringLiteral("Importieren1"))->trigger();
    }
    QString datei(const char* name) {
        return QString::fromStdString((tmp_.path() / name).string());
    }
    // Found by name because Hans's position differs between the rounds loaded here.
    const TTipper& hans() { return r().tipper(FindTipper(r(), "Hans")); }

    VorschlagAufzeichner* vorschlag_ = nullptr;
    TempDir tmp_;
};

TEST_F(Austausch, ProposedNamesAndCancelling) {
    // "Süd" turns into "Sued", the space is dropped and ": " becomes "_", giving
    // "TippspielSued_2024".
    r().Rundenname = W("Tippspiel Süd: 2024");
    struct Fall {
        int eintrag;
        bool alt;
        const char* vorschlag;
    };
    // Entry 0 takes the round's name and entries 1 and 2 the tipper's; the checkbox switches the
    // extension from .blexd to .kexd.
    const Fall faelle[] = {
        {0, false, "TippspielSued_2024.blexd"},
        {0, true, "TippspielSued_2024.kexd"},
        {2, false, "Hans.blexd"},
        {1, true, "Grete.kexd"},
    };
    for (const Fall& f : faelle) {
        vorschlag_->vorschlaege.clear();
        exportieren(f.eintrag, f.alt, QString());  // the save dialog is cancelled
        ASSERT_EQ(vorschlag_->vorschlaege.size(), 1);
        // Offered in the documents: the round was never saved.
        EXPECT_EQ(vorschlag_->vorschlaege[0],
                  QDir(ui::dokumentenordner()).filePath(QString::fromUtf8(f.vorschlag)));
    }
    EXPECT_EQ(m().filter.last(),
              QStringLiteral("Kugelwerk BL-Export-Datei|*.blexd|Kugelwerk 2002-Export-Datei|"
                             "*.kexd|Alle Dateien|*.*"));

    // "Abbrechen" in the dialog: no save dialog.
    vorschlag_->vorschlaege.clear();
    // -1 makes the timer click "Abbrechen" before any name is asked for.
    exportieren(-1, false, QString());
    EXPECT_TRUE(vorschlag_->vorschlaege.isEmpty());
    EXPECT_TRUE(m().texte.isEmpty());
}

TEST_F(Austausch, ATipperMovesIntoAnotherRound) {
    exportieren(2, false, datei("Hans"));  // no extension typed: ".blexd" added
    const std::string inhalt = read_file(tmp_.path() / "Hans.blexd");
    ASSERT_FALSE(inhalt.empty());
    // The plain header is absent from the written file.
    EXPECT_EQ(inhalt.find("[Kugelwerk-BL]"), std::string::npos);  // enciphered

    // Another round where Hans tipped matchday 1 differently.
    lade(runde("2:0 1:1"));
    // Matchday 1 holds tips that differ from the imported ones, so the question names that
    // matchday.
    const QString frage = ui::meldungstext(frage_manipulation(1));

    // "Nein": nothing from matchday 1 on is taken.
    m().antworten = {false};
    importieren(datei("Hans.blexd"));
    EXPECT_EQ(m().texte, QStringList{frage});
    // Guest goals stay 0 from the round's own "2:0"; the exported "2:1" would have made them 1.
    EXPECT_EQ(hans().Tipps[1][0].Gast, 0);
    EXPECT_TRUE(hans().Tipps[2].empty());

    // "Ja": asked once, every matchday taken; the standings follow.
    m().texte.clear();
    m().antworten = {true};
    importieren(datei("Hans.blexd"));
    EXPECT_EQ(m().texte, QStringList{frage});
    EXPECT_EQ(hans().Tipps[1][0].Gast, 1);
    ASSERT_EQ(hans().Tipps[2].size(), 1u);
    EXPECT_EQ(hans().Punkte[0], 3 + 2);  // 2:1 exact, 1:1 on 0:0 the difference
    // The tipper table must match a freshly built grid cell by cell after the import.
    const ui::GridView* tabelle = w().auswertung()->tipprunde()->TipperTabelle;
    const Grid erwartet = TipperTabelleGrid(r(), w().farben());
    for (int z = 0; z < erwartet.row_count(); ++z)
        for (int c = 0; c < erwartet.col_count(); ++c)
            EXPECT_EQ(tabelle->text(z, c), erwartet.at(z, c).text);

    // A round without him: he is appended, nothing asked.
    lade(runde(nullptr));
    m().texte.clear();
    importieren(datei("Hans.blexd"));
    EXPECT_TRUE(m().texte.isEmpty());
    // Grete stays first and Hans is added behind her, bringing both of his matchday-1 tips.
    ASSERT_EQ(r().anzahl_tipper(), 2);
    EXPECT_EQ(r().tipper(1).Name, "Hans");
    EXPECT_EQ(r().tipper(1).Tipps[1].size(), 2u);
}

TEST_F(Austausch, ResultsTravelInTheOlderLayout) {
    exportieren(0, true, datei("ergebnisse.kexd"));
    lade(runde(nullptr));
    // Matchday 1's goals are set to -1 for every team, so only the import can bring back Aachen 2
    // and Bochum 1.
    for (int i = 0; i < r().anzahl_teams(); ++i)
        r().team(i).Tore[1] = r().team(i).GegenTore[1] = -1;
    importieren(datei("ergebnisse.kexd"));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    EXPECT_EQ(r().team(0).Tore[1], 2);
    EXPECT_EQ(r().team(1).Tore[1], 1);
}

TEST_F(Austausch, ADamagedFileChangesNothing) {
    write_file(tmp_.path() / "kaputt.blexd", "kein Container, nur Text");
    // A name is set first so the check below can see the failed import clear it.
    w().datei().SpeichernName = "/irgendwo/runde.bltip";
    const auto vorher = hans().Tipps[1];
    importieren(datei("kaputt.blexd"));
    EXPECT_EQ(m().texte, QStringList{ui::meldungstext(meldung_austauschdatei_beschaedigt())});
    EXPECT_EQ(hans().Tipps[1].size(), vorher.size());
    // Hans's first tip still has the 1 guest goal from the fixture's "2:1".
    EXPECT_EQ(hans().Tipps[1][0].Gast, 1);
    // The next save asks for a name.
    EXPECT_TRUE(w().datei().SpeichernName.empty());

    // Cancelling the open dialog only refreshes.
    m().texte.clear();
    // No file name is queued, so the open dialog returns empty and no message follows.
    w().aktion(QStringLiteral("Importieren1"))->trigger();
    EXPECT_TRUE(m().texte.isEmpty());
}

}  // namespace
}  // namespace kw::test
