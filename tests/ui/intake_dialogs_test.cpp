// Tip intake in the window: the mailbox import dialog against a real dovecot,
// the password prompt, cancelling, single-message editing, the e-mail
// settings, the clipboard import with its tipper choice, the e-mail template
// and the address lists.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "intake/mailbox_import.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "settings/settings.h"
#include "support/dovecot_suite.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "ui/email_settings_dialog.h"
#include "ui/intake_commands.h"
#include "ui/mailbox_dialog.h"
#include "ui/message_text_dialog.h"
#include "ui/password_dialog.h"
#include "ui/qt_text.h"
#include "ui/smtp_group.h"
#include "ui/tipper_choice_dialog.h"
#include "ui/tipper_page.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

// Wraps UTF-8 literals, most of which hold umlauts, as QStrings so they can be compared with
// widget and message texts.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Collects each item's text in row order. An empty widget gives an empty list, so callers that use
// first() or last() on the result need at least one row.
QStringList zeilen(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// Runs `fn` on the first modal dialog of type T that comes up. Dialogs run
// their own event loop, so the test looks for it from a timer.
template <typename T>
void beim_dialog(std::function<void(T*)> fn) {
    // The timer has no parent and must outlive this call, because the dialog only opens later in
    // the caller's trigger(). Both branches stop it and release it with deleteLater.
    auto* timer = new QTimer;
    // Shared so that every copy of the lambda reads one clock. The clock starts when beim_dialog
    // is called, not when the dialog appears.
    auto start = std::make_shared<QElapsedTimer>();
    start->start();
    timer->setInterval(10);
    // The modal dialog's own exec() loop keeps delivering these timeouts, so the check runs every
    // 10 ms while the dialog is up.
    QObject::connect(timer, &QTimer::timeout, [timer, fn, start] {
        // qobject_cast gives null while no modal widget is active or while one of another type is
        // in front, so such a widget keeps the timer waiting until the limit.
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before fn runs, because fn may open nested dialogs or wait in event loops
            // where further timeouts would otherwise call fn a second time.
            timer->stop();
            timer->deleteLater();
            fn(d);
        } else if (start->elapsed() > 30000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog " << T::staticMetaObject.className();
            // Closing whatever modal widget is in front lets the blocked trigger() return, so the
            // test goes on instead of hanging.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        }
    });
    timer->start();
}

// Types into a line edit as a user does: the field gets the focus first.
void tippe_in(QLineEdit* feld, const QString& text) {
    // Focus only takes hold in the active window. Activating it first is what lets the hasFocus
    // check below succeed.
    QApplication::setActiveWindow(feld->window());
    feld->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(feld->hasFocus());
    // Selecting all and pressing Delete clears the old content through key events, the same way a
    // user would.
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    // Each character is sent with Key_unknown and the character as its text, so letters such as ö
    // arrive even though no key code names them.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Waits for the end of the dialog's transfer.
void warte_auf_ende(ui::PostfachDialog* d) {
    // Returns at once when no transfer runs; otherwise the spy would wait the full 60 s for a
    // signal that never comes.
    if (!d->laeuft()) return;
    // The spy only sees signals emitted after it exists. wait() runs the event loop until
    // laufBeendet arrives or 60000 ms pass.
    QSignalSpy ende(d, &ui::PostfachDialog::laufBeendet);
    EXPECT_TRUE(ende.wait(60000)) << "the transfer did not end";
}

using test::textmail;

// Builds a mail in the form's key=value layout between the two marker lines, with four tips, a
// joker, and the given tipper and code. For example, formular("Hans", "Hans", "geheim") matches
// the password given to Hans in SetUp, whereas code "falsch" leads to the wrong-password line.
std::string formular(const std::string& betreff, const std::string& tipper, const std::string& code,
                     int spieltag = 1) {
    return textmail(betreff,
                    "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
                    "<=== von hier ab ===>\r\nSpieltag=" +
                        std::to_string(spieltag) +
                        "\r\nTipp_1;Aachen=2\r\nTipp_2;Bochum=1\r\nTipp_3;Celle=0\r\n"
                        "Tipp_4;Dessau=0\r\nJoker=2\r\nTipper=" +
                        tipper + "\r\nCode=" + code +
                        "\r\nAbgeschickt=Senden\r\n"
                        "<=== bis hier in die Zwischenablage kopieren ===>");
}

// A socket that takes connections and never says a word: a server that
// hangs before its greeting.
class StummerServer {
  public:
    // Port 0 lets the kernel choose a free loopback port, and getsockname reads it back. listen
    // lets clients connect without an accept, so a client completes its connection and then waits
    // for a greeting that never comes.
    StummerServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 4);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    // Closing the socket ends the listening, so later connection attempts are refused.
    ~StummerServer() { close(fd_); }
    int port() const { return port_; }

  private:
    // Holds -1 until the constructor's socket() call.
    int fd_ = -1;
    int port_ = 0;
};

class Eingang : public MitDovecot<FensterTest> {
  protected:
    // When the base setup fails fatally, nothing further is built, and the test stops on that
    // failure.
    void SetUp() override {
        MitDovecot::SetUp();
        if (HasFatalFailure()) return;
        // The settings store lives as long as the test program: every test
        // starts from the defaults.
        w().einstellungen() = TEinstellungen{};
        // Clears the stored mail password, and the defaults are then written, so store and
        // in-memory settings agree at the start of each test.
        w().einstellungen().MailKennwortEingegeben("");
        SchreibeInternetoptionen(w().store(), w().einstellungen());
        // Builds four teams and two matchdays of two matches each. Hans gets the password "geheim"
        // that formular's code is checked against, and Grete gets an empty one.
        RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau")
            .spieltag(2, "Bochum-Aachen, Dessau-Celle")
            .tipper("Hans", "hans@example.org", "geheim")
            .tipper("Grete", "grete@example.org", "");
        b->Regeln.Joker = 1;
        // The built round is moved into r(), and every view is then refreshed so the dialogs see
        // the new tippers and matchdays.
        r() = std::move(*b.release());
        w().AktualisiereAlleAnsichten();
    }
    // Used inside loops so that each case finds only the mails it delivered.
    void leeren() { test::empty_inbox(server()); }

    // The account in the window's settings store, as the e-mail settings
    // dialog would leave it.
    void konto(Postfachart art, bool tls, const std::string& passwort, int port = 0) {
        TEinstellungen& e = w().einstellungen();
        e.EType = art == Postfachart::IMAP4 ? TEinstellungen::IMAP : TEinstellungen::POP3;
        e.PopServer = "127.0.0.1";
        e.Account = server().user();
        e.TLSEncrypted = tls;
        e.TLSZertifikatVertrauen = tls;  // the test certificate is self-signed
        // An explicit port wins for both protocols; otherwise TLS chooses the pop3s/imaps port.
        // For example, konto(POP3, false, "x", stumm.port()) points both ports at the silent
        // socket.
        e.PopPort = port ? port : tls ? server().pop3s_port() : server().pop3_port();
        e.IMapPort = port ? port : tls ? server().imaps_port() : server().imap_port();
        // Off, so the dialog's delete check starts unchecked, and one click turns it on.
        e.DeleteTippMessages = false;
        e.MailKennwortEingegeben(passwort);
        SchreibeInternetoptionen(w().store(), e);
    }

    // Opens the import through the menu and runs `fn` on the dialog.
    void importdialog(std::function<void(ui::PostfachDialog*)> fn) {
        // Must be registered before trigger(), which blocks in the dialog. After fn, it waits for
        // any run still going and clicks close only if fn left the dialog open.
        beim_dialog<ui::PostfachDialog>([fn](ui::PostfachDialog* d) {
            fn(d);
            warte_auf_ende(d);
            if (d->isVisible()) QTest::mouseClick(d->btClose, Qt::LeftButton);
        });
        // Returns only once the dialog has closed, so the checks after importdialog see the final
        // state.
        w().aktion(QStringLiteral("PostfachImport1"))->trigger();
    }
};

TEST_F(Eingang, ImportThroughTheDialogOverPop3AndImap4) {
    struct Fall {
        Postfachart art;
        bool tls;
        const char* titel;
        bool einzeln;  // the single-message group is shown
    } faelle[] = {
        {Postfachart::POP3, false, "POP3-Postfach Import", true},
        {Postfachart::IMAP4, true, "IMAP4-Postfach Import", false},
    };
    // The first case is POP3 in plain text with the single-message group; the second is IMAP4 over
    // TLS without it.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        leeren();
        // Three mails in this order: valid tips for Hans, a wrong code for Grete, and a plain
        // question. They become protocol lines #1 to #3.
        server().deliver(formular("Hans", "Hans", "geheim"));
        server().deliver(formular("Falsch", "Grete", "falsch"));
        server().deliver(textmail("Frage", "Wann ist das Treffen?"));
        // Hans's matchday-1 tips are emptied so the import has to fill them. Gespeichert is set so
        // that the later false shows the round was changed.
        r().tipper(0).Tipps[1].clear();
        r().Gespeichert = true;
        konto(f.art, f.tls, server().password());
        m().texte.clear();
        // Answers the single question raised by clicking the delete check. That question is the
        // one text counted after the dialog closes.
        m().antworten = {true};  // yes, delete
        importdialog([&](ui::PostfachDialog* d) {
            EXPECT_EQ(d->windowTitle(), u(f.titel));
            // The range defaults to matchday 1 through 2, and the end box offers the two matchdays
            // built in SetUp.
            EXPECT_EQ(d->VonBox1->currentText(), QStringLiteral("1"));
            EXPECT_EQ(d->BisBox1->currentText(), QStringLiteral("2"));
            EXPECT_EQ(d->BisBox1->count(), 2);
            EXPECT_FALSE(d->MeisterschaftCheck->isVisibleTo(d));  // no table tips in use
            EXPECT_EQ(d->Einzelbearbeitung->isVisibleTo(d), f.einzeln);
            d->DeleteMailCheck->click();
            EXPECT_TRUE(d->DeleteMailCheck->isChecked());
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            // The transfer runs in the background: right after the click the dialog reports a
            // running transfer and the start button is disabled until the end.
            EXPECT_TRUE(d->laeuft());
            EXPECT_FALSE(d->BitBtn1->isEnabled());
            warte_auf_ende(d);
            const QStringList protokoll = zeilen(d->Listbox2);
            EXPECT_TRUE(protokoll.contains(
                u("Nachricht #1: Tipps von Hans für den 1. Spieltag importiert!")))
                << protokoll.join('\n').toStdString();
            EXPECT_TRUE(protokoll.contains(u("Nachricht #2: Falsches Passwort für Grete")));
            EXPECT_TRUE(protokoll.contains(u("Nachricht #3: Keine Tipps erkannt!")));
            const QStringList log = zeilen(d->Memo1);
            // Under TLS the log opens with the TLS line and the single-message list stays empty.
            // Over POP3 it holds the numbers of the mails left on the server.
            if (f.tls) {
                EXPECT_EQ(log.first(), QStringLiteral("TLS-Verbindung..."));
                EXPECT_EQ(d->ComboBox1->count(), 0);
            } else {
                EXPECT_EQ(log.first(), QStringLiteral("Bitte einen Moment warten..."));
                EXPECT_TRUE(log.contains(QStringLiteral("Fertig. 3 Nachrichten empfangen.")));
                EXPECT_TRUE(log.contains(
                    QStringLiteral("Empfange Nachricht #3;Fortschritt: 100%;abgeschlossen")));
                EXPECT_EQ(log.last(), QStringLiteral("POP3-Server-Verbindung beendet."));
                // With deletion on, only message #1 (Hans's accepted tips) is deleted. That leaves
                // messages 2 and 3, so the list has two entries starting with "2".
                EXPECT_TRUE(protokoll.contains(u("Lösche Nachricht #1")));
                // The deleted mail is gone from the single-message list.
                ASSERT_EQ(d->ComboBox1->count(), 2);
                EXPECT_EQ(d->ComboBox1->itemText(0), QStringLiteral("2"));
            }
            EXPECT_TRUE(d->BitBtn1->isEnabled());
        });
        EXPECT_EQ(m().texte.size(), 1);  // the delete warning, nothing else
        // One tip per match of matchday 1, two in all. The first has home value 2, taken from
        // "Tipp_1;Aachen=2". Grete's tips stay empty because her code was wrong.
        ASSERT_EQ(r().tipper(0).Tipps[1].size(), 2u);
        EXPECT_EQ(r().tipper(0).Tipps[1][0].Heim, 2);
        EXPECT_TRUE(r().tipper(1).Tipps[1].empty());
        EXPECT_FALSE(r().Gespeichert);
        // IMAP4 over TLS deletes nothing; POP3 deletes what was taken over.
        if (f.tls)
            EXPECT_EQ(server().subjects().size(), 3u);
        else
            EXPECT_EQ(server().subjects(), (std::vector<std::string>{"Falsch", "Frage"}));
    }
}

// Settings with the old switch keep working until the e-mail settings are
// saved; then the server's certificate is refused and offered for trust
// with its fingerprint, and confirmed, the import runs again.
TEST_F(Eingang, OldSwitchEndsWithSavingAndTheCertificateIsTrustedOnConfirmation) {
    // Taken from the same CA file as the server, so the expected trust question can be built with
    // the same fingerprint.
    const std::string fp = net::FingerabdruckAusDatei(server().ca_file());
    // The first wait covers the refused run and the second the rerun after trust. The second
    // returns at once when nothing runs, as in the declined case.
    auto importieren = [&] {
        QStringList protokoll;
        importdialog([&](ui::PostfachDialog* d) {
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            warte_auf_ende(d);
            warte_auf_ende(d);  // the second run after a trusted certificate
            protokoll = zeilen(d->Listbox2);
        });
        return protokoll;
    };
    const QString importiert = u("Nachricht #1: Tipps von Hans für den 1. Spieltag importiert!");
    server().deliver(formular("Hans", "Hans", "geheim"));
    // konto sets TLSZertifikatVertrauen from tls, so this run uses the old switch and asks
    // nothing.
    konto(Postfachart::IMAP4, true, server().password());  // the old switch is on
    EXPECT_TRUE(importieren().contains(importiert));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('\n').toStdString();

    // The hint is shown while the old switch is on. Accepting without changes writes the switch
    // back as "0".
    beim_dialog<ui::EMailEinstellungenDialog>([](ui::EMailEinstellungenDialog* d) {
        EXPECT_TRUE(d->AltesVertrauenHinweis->isVisibleTo(d));
        d->accept();
    });
    w().aktion(QStringLiteral("EMailEinstellungen1"))->trigger();
    EXPECT_EQ(w().store().read("Internet", "TLSZertifikatVertrauen").value_or(""), "0");

    r().tipper(0).Tipps[1].clear();
    // Judged as declined: there is no import line, exactly one text, the question built from host,
    // IMAPS port and fingerprint, and Hans's tips are still empty.
    EXPECT_FALSE(importieren().contains(importiert)) << "declined";
    ASSERT_EQ(m().texte.size(), 1);
    const QString frage = ui::meldungstext(
        net::FrageZertifikatVertrauen("127.0.0.1:" + std::to_string(server().imaps_port()), fp));
    EXPECT_EQ(m().texte[0], frage);
    EXPECT_TRUE(r().tipper(0).Tipps[1].empty());

    m().texte.clear();
    // With a yes queued, the same question appears once, the rerun imports, and the fingerprint is
    // stored under PopFingerabdruck, although the account is IMAP4.
    m().antworten = {true};
    EXPECT_TRUE(importieren().contains(importiert));
    EXPECT_EQ(m().texte, QStringList({frage}));
    EXPECT_EQ(r().tipper(0).Tipps[1].size(), 2u);
    EXPECT_EQ(w().store().read("Internet", "PopFingerabdruck").value_or(""), fp);
}

TEST_F(Eingang, PasswordIsAskedAndKept) {
    server().deliver(formular("Hans", "Hans", "geheim"));
    // An empty password makes the dialog ask for one before connecting.
    konto(Postfachart::POP3, false, "");
    // A wrong password first: refused, and the mail stays.
    bool gefragt = false;
    importdialog([&](ui::PostfachDialog* d) {
        // Registered before the start click, because the prompt opens modally from that click
        // inside the import dialog.
        beim_dialog<ui::PasswortDialog>([&](ui::PasswortDialog* p) {
            gefragt = true;
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Passwort-Dialog"));
            EXPECT_EQ(p->Password->echoMode(), QLineEdit::Password);
            p->Password->setText(QStringLiteral("falsch"));
            p->accept();
        });
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        warte_auf_ende(d);
        // The wrong password receives nothing, gives a single access error, and leaves the mail on
        // the server.
        EXPECT_EQ(d->ergebnis().Empfangen, 0);
    });
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(m().texte,
              QStringList{u("Unberechtigter Zugriff. Überprüfen Sie Serveradresse, Login und "
                            "Passwort!")});
    EXPECT_EQ(server().mails().size(), 1u);

    // The entered password was written with the settings on closing; clear it
    // again and give the right one.
    TEinstellungen gelesen;
    LiesInternetoptionen(w().store(), gelesen);
    // The refused password was stored as Connection all the same.
    EXPECT_EQ(gelesen.Connection, "falsch");
    // Clears the password again so the prompt comes back.
    konto(Postfachart::POP3, false, "");
    m().texte.clear();
    importdialog([&](ui::PostfachDialog* d) {
        beim_dialog<ui::PasswortDialog>([&](ui::PasswortDialog* p) {
            QTest::keyClicks(p->Password, QString::fromStdString(server().password()));
            // Return has to accept the prompt for the transfer to start with the typed password.
            QTest::keyClick(p->Password, Qt::Key_Return);
        });
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        warte_auf_ende(d);
        EXPECT_EQ(d->ergebnis().Uebernommen, 1);
    });
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('\n').toStdString();
    EXPECT_EQ(r().tipper(0).Tipps[1].size(), 2u);
    LiesInternetoptionen(w().store(), gelesen);
    EXPECT_EQ(gelesen.Connection, server().password());

    // Cancelling the prompt starts nothing.
    konto(Postfachart::POP3, false, "");
    importdialog([&](ui::PostfachDialog* d) {
        beim_dialog<ui::PasswortDialog>([](ui::PasswortDialog* p) { p->reject(); });
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        warte_auf_ende(d);
        // After a rejected prompt the log stays empty, so no connection was begun.
        EXPECT_EQ(d->Memo1->count(), 0);
    });
}

// A server that does not answer keeps the transfer waiting; the window
// stays responsive and "Abbrechen" ends the run without a message.
TEST_F(Eingang, CancelWhileTheServerHangs) {
    StummerServer stumm;
    // The password "x" avoids the prompt, and both ports lead to the socket that never greets.
    konto(Postfachart::POP3, false, "x", stumm.port());
    importdialog([&](ui::PostfachDialog* d) {
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        ASSERT_TRUE(d->laeuft());
        QTest::qWait(300);
        // Still running after 300 ms, because no greeting arrives.
        EXPECT_TRUE(d->laeuft());
        // Events are handled while the transfer waits.
        d->PartTippCheck->click();
        EXPECT_TRUE(w().einstellungen().PartAccept);
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
        warte_auf_ende(d);
        // The cancel must end the run within 5000 ms. The log line records it, and no message box
        // is raised.
        EXPECT_LT(uhr.elapsed(), 5000);
        EXPECT_TRUE(zeilen(d->Memo1).contains(QStringLiteral("Der Abruf wurde abgebrochen.")))
            << zeilen(d->Memo1).join('\n').toStdString();
    });
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('\n').toStdString();

    // Closing during a transfer cancels it and closes once it has ended.
    importdialog([&](ui::PostfachDialog* d) {
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QTest::qWait(100);
        // The close click during the run leaves the dialog open. finished follows within 5 s, once
        // the cancelled run ends, and importdialog then finds it hidden and clicks nothing.
        QTest::mouseClick(d->btClose, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        QSignalSpy zu(d, &QDialog::finished);
        EXPECT_TRUE(zu.wait(5000));
    });
}

TEST_F(Eingang, SingleMessageIsEditedRecheckedAndDeleted) {
    // Two mails: a plain question, and a form for Hans with the wrong code.
    server().deliver(textmail("Frage", "Wann ist das Treffen?"));
    server().deliver(formular("Falsch", "Hans", "falsch"));
    konto(Postfachart::IMAP4, false, server().password());
    importdialog([&](ui::PostfachDialog* d) {
        // Without an import there is nothing to work on.
        QTest::mouseClick(d->Button4, Qt::LeftButton);
        EXPECT_EQ(m().texte, QStringList{QStringLiteral("Keine Nachrichten mehr vorhanden!")});
        m().texte.clear();

        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        warte_auf_ende(d);
        ASSERT_EQ(d->ComboBox1->count(), 2);
        // Index 1 is mail 2, the form. Button1 opens it for editing, and the watcher swaps in
        // Hans's password before accepting.
        d->ComboBox1->setCurrentIndex(1);
        beim_dialog<ui::NachrichtDialog>([](ui::NachrichtDialog* n) {
            QString text = n->text();
            EXPECT_TRUE(text.contains(QStringLiteral("Code=falsch")));
            text.replace(QStringLiteral("Code=falsch"), QStringLiteral("Code=geheim"));
            n->setText(text);
            n->accept();
        });
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        // Cleared so that the recheck of the edited mail gives exactly one protocol line, for
        // message #2.
        d->Listbox2->clear();
        QTest::mouseClick(d->Button4, Qt::LeftButton);
        EXPECT_EQ(zeilen(d->Listbox2),
                  QStringList{u("Nachricht #2: Tipps von Hans für den 1. Spieltag importiert!")});
        // Deleting the selected mail runs a transfer, hence the wait. Afterwards only mail 1 is
        // listed and selected.
        QTest::mouseClick(d->Button2, Qt::LeftButton);
        warte_auf_ende(d);
        EXPECT_EQ(m().texte, QStringList{u("Nachricht 2 gelöscht")});
        ASSERT_EQ(d->ComboBox1->count(), 1);
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("1"));
    });
    // Only the question remains on the server, and Hans has the two tips from the edited text.
    EXPECT_EQ(server().subjects(), (std::vector<std::string>{"Frage"}));
    EXPECT_EQ(r().tipper(0).Tipps[1].size(), 2u);
}

TEST_F(Eingang, IncompleteAccountLeadsToTheSettingsFirst) {
    TEinstellungen& e = w().einstellungen();
    // An empty server name makes the account incomplete.
    e.PopServer.clear();
    SchreibeInternetoptionen(w().store(), e);
    bool einstellungen = false;
    // Triggering the import first raises a text and then opens the settings. The import-dialog
    // watcher is only registered after accept, so it waits for the dialog that follows.
    beim_dialog<ui::EMailEinstellungenDialog>([&](ui::EMailEinstellungenDialog* d) {
        einstellungen = true;
        d->edHost->setText(QStringLiteral("127.0.0.1"));
        d->edUser->setText(QString::fromStdString(server().user()));
        d->edPort->setText(QString::number(server().pop3_port()));
        d->accept();
        beim_dialog<ui::PostfachDialog>([](ui::PostfachDialog* p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("POP3-Postfach Import"));
            p->reject();
        });
    });
    w().aktion(QStringLiteral("PostfachImport1"))->trigger();
    EXPECT_TRUE(einstellungen);
    EXPECT_EQ(m().texte, QStringList{u("Sie müssen erst Ihre Pop3-Mail Daten eintragen!")});
    // The server typed into the settings reached the window's in-memory settings.
    EXPECT_EQ(w().einstellungen().PopServer, "127.0.0.1");
}

TEST_F(Eingang, EMailSettingsAreStored) {
    TEinstellungen& e = w().einstellungen();
    e = TEinstellungen{};
    e.PopServer = "alt.example.org";
    // A stored password that must survive a dialog whose password field stays untouched.
    e.MailKennwortEingegeben("gespeichert");
    SchreibeInternetoptionen(w().store(), e);
    // Reads a fresh copy from the store on each call, so the checks see what was written, not the
    // in-memory settings.
    auto gelesen = [this] {
        TEinstellungen g;
        LiesInternetoptionen(w().store(), g);
        return g;
    };

    // Without entering the password field the stored password stays.
    beim_dialog<ui::EMailEinstellungenDialog>([](ui::EMailEinstellungenDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("E-Maileinstellungen"));
        EXPECT_EQ(d->edHost->text(), QStringLiteral("alt.example.org"));
        EXPECT_EQ(d->edPassword->echoMode(), QLineEdit::Password);
        // With the defaults, POP3 is chosen, the folder field Edit1 is hidden, and the fingerprint
        // field is empty and disabled without TLS.
        EXPECT_TRUE(d->PopRadio->isChecked());
        EXPECT_FALSE(d->Edit1->isVisibleTo(d));
        EXPECT_TRUE(d->FingerabdruckEdit->text().isEmpty());
        EXPECT_FALSE(d->FingerabdruckEdit->isEnabled());
        EXPECT_FALSE(d->AltesVertrauenHinweis->isVisibleTo(d));
        d->edHost->setText(QStringLiteral("mail.example.org"));
        // The reminders' outgoing server stands beside the mailbox.
        d->SmtpFelder->server()->setText(QStringLiteral("smtp.example.org"));
        // Choosing implicit TLS sets the SMTP port to 465.
        d->SmtpFelder->sicherheit()->setCurrentIndex(TEinstellungen::SMTPImplizit);
        EXPECT_EQ(d->SmtpFelder->port()->value(), 465);
        d->accept();
    });
    w().aktion(QStringLiteral("EMailEinstellungen1"))->trigger();
    EXPECT_EQ(gelesen().PopServer, "mail.example.org");
    EXPECT_EQ(gelesen().SMTPServer, "smtp.example.org");
    EXPECT_EQ(gelesen().SMTPPort, 465);
    EXPECT_EQ(gelesen().SMTPTLS, TEinstellungen::SMTPImplizit);
    EXPECT_EQ(gelesen().Connection, "gespeichert");

    // The first answer keeps the delete check off on its first click; the second lets the next
    // click turn it on.
    m().antworten = {false, true};  // the delete warning: first no, then yes
    beim_dialog<ui::EMailEinstellungenDialog>([this](ui::EMailEinstellungenDialog* d) {
        // IMAP shows the folder field with INBOX and port 143, and CheckBox1 (TLS) switches to 993
        // and enables the fingerprint field.
        d->IMapRadio->click();
        EXPECT_EQ(d->edPort->text(), QStringLiteral("143"));
        EXPECT_TRUE(d->Edit1->isVisibleTo(d));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("INBOX"));
        d->CheckBox1->click();
        EXPECT_EQ(d->edPort->text(), QStringLiteral("993"));
        EXPECT_TRUE(d->FingerabdruckEdit->isEnabled());
        tippe_in(
            d->FingerabdruckEdit,
            QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0"));
        d->ZeitlimitEdit->setValue(120);
        d->DeleteMailCheck->click();
        EXPECT_FALSE(d->DeleteMailCheck->isChecked());
        d->DeleteMailCheck->click();
        EXPECT_TRUE(d->DeleteMailCheck->isChecked());
        d->Komma->click();
        d->Edit1->setText(QStringLiteral("Tipps"));
        tippe_in(d->edPassword, u("Pöst"));
        // An out-of-range port makes accept keep the dialog open and raise a text. Then 1993 is
        // accepted.
        d->edPort->setText(QStringLiteral("99999"));
        d->accept();
        EXPECT_TRUE(d->isVisible());  // refused
        d->edPort->setText(QStringLiteral("1993"));
        d->accept();
    });
    w().aktion(QStringLiteral("EMailEinstellungen1"))->trigger();
    // Two delete warnings followed by the port text.
    EXPECT_EQ(m().texte.size(), 3);
    EXPECT_EQ(m().texte[2], u("Der Port muss eine Zahl von 1 bis 65535 sein, nicht 99999."));
    const TEinstellungen g = gelesen();
    EXPECT_EQ(g.EType, TEinstellungen::IMAP);
    // Only the IMAP port takes the edited value; the POP3 port keeps 110.
    EXPECT_EQ(g.IMapPort, 1993);
    EXPECT_EQ(g.PopPort, 110);
    EXPECT_EQ(g.IMapFolder, "Tipps");
    EXPECT_TRUE(g.TLSEncrypted);
    // The 64 hex digits typed in are stored as 32 upper-case pairs separated by colons.
    EXPECT_EQ(g.PopFingerabdruck,
              "0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:"
              "C3:D2:E1:F0");
    EXPECT_EQ(g.PopZeitlimit, 120);
    EXPECT_TRUE(g.DeleteTippMessages);
    // The Komma radio button gives the separator ",".
    EXPECT_EQ(g.EMailSeperator, ",");
    EXPECT_EQ(g.Connection, W("Pöst"));

    // "Abbrechen" keeps everything.
    beim_dialog<ui::EMailEinstellungenDialog>([](ui::EMailEinstellungenDialog* d) {
        // Reopening shows the stored choices. Rejecting then keeps the stored host although the
        // field was changed.
        EXPECT_TRUE(d->IMapRadio->isChecked());
        EXPECT_TRUE(d->Komma->isChecked());
        d->edHost->setText(QStringLiteral("anders"));
        d->reject();
    });
    w().aktion(QStringLiteral("EMailEinstellungen1"))->trigger();
    EXPECT_EQ(gelesen().PopServer, "mail.example.org");
}

TEST_F(Eingang, ClipboardImportWithTheTipperChoice) {
    // Names the tipper Kalle, who is none of the round's tippers, and chooses match 2 as the
    // joker.
    const QString vorlage =
        u("<--- Für den Tipp-Verwalter: Von hier ab --->\n"
          "Name des Tippers:Kalle\n"
          "Tipps für den Spieltag:1\n"
          "(Nr.) Heim                      : Gast\n"
          "(1  ) Aachen                    : Bochum                    = 3:1\n"
          "(2  ) Celle                     : Dessau                    = 0:0\n"
          "Nummer des Jokerspiels:2\n"
          "<--- bis hier in die Zwischenablage kopieren --->\n");
    // Both switches start off; after the import they are expected on in the store.
    w().einstellungen().MasterAccept = false;
    w().einstellungen().PartAccept = false;

    // Cancelled: nothing taken.
    QGuiApplication::clipboard()->setText(vorlage);
    beim_dialog<ui::TipperwahlDialog>([](ui::TipperwahlDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zwischenablage-Import"));
        EXPECT_EQ(d->TipperBox->count(), 2);
        EXPECT_EQ(d->TipperBox->currentIndex(), 0);
        // Rejecting the choice takes no tips and raises no text.
        d->reject();
    });
    w().aktion(QStringLiteral("AblageButton"))->trigger();
    EXPECT_TRUE(r().tipper(1).Tipps[1].empty());
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('\n').toStdString();

    // Grete chosen: her tips.
    beim_dialog<ui::TipperwahlDialog>([](ui::TipperwahlDialog* d) {
        // Index 1 is Grete. Her first tip has home value 3 from "3:1", and her second carries
        // joker 2 from the joker line.
        d->TipperBox->setCurrentIndex(1);
        d->accept();
    });
    w().aktion(QStringLiteral("Zwischenablage1"))->trigger();
    EXPECT_EQ(m().texte, QStringList{u("Tipps von Grete für den 1. Spieltag importiert!")});
    ASSERT_EQ(r().tipper(1).Tipps[1].size(), 2u);
    EXPECT_EQ(r().tipper(1).Tipps[1][0].Heim, 3);
    EXPECT_EQ(r().tipper(1).Tipps[1][1].Joker, 2);
    // The two switches are on now, in the store as well.
    TEinstellungen g;
    LiesInternetoptionen(w().store(), g);
    EXPECT_TRUE(g.MasterAccept);
    EXPECT_TRUE(g.PartAccept);
}

TEST_F(Eingang, ClipboardSignUpAddsTheTipper) {
    // A sign-up text adds a third tipper, whose name and password with ö and ß survive the
    // conversion, and the window switches to the tipper page.
    QGuiApplication::clipboard()->setText(
        u("------ Anmeldung von hier ab ------\nVorname: x\nTipper: Jörg\n"
          "E-Mail: joerg@example.org\nKennwort: Straße\n"));
    w().aktion(QStringLiteral("Zwischenablage1"))->trigger();
    ASSERT_EQ(r().anzahl_tipper(), 3);
    EXPECT_EQ(r().tipper(2).Name, W("Jörg"));
    EXPECT_EQ(r().tipper(2).Email, "joerg@example.org");
    EXPECT_EQ(r().tipper(2).Passwort, W("Straße"));
    EXPECT_EQ(w().seiten()->currentIndex(), ui::SeiteTipper);
}

TEST_F(Eingang, TemplateAndAddressListsGoToTheClipboard) {
    // The test catches mailto URLs instead of letting a mail program open them. The handler slot
    // is named by the string "oeffnen", which must match the slot's name.
    UrlFaenger programm;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &programm, "oeffnen");
    w().einstellungen().HTMLEmail = "orga@example.org";
    w().einstellungen().EMailSeperator = ",";
    r().AktuellerSpieltag = 1;
    w().AktuellerTipper = -1;
    w().aktion(QStringLiteral("EMailVorlage1"))->trigger();
    // Removed right after the trigger, so later tests are not routed to this catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(programm.urls.size(), 1);
    EXPECT_EQ(programm.urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(programm.urls[0].path(), QStringLiteral("orga@example.org"));
    // The subject names the current matchday, 1.
    EXPECT_EQ(programm.urls[0].query(QUrl::FullyDecoded), u("subject=Tipps für den 1. Spieltag"));
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Hallo liebe Tipper!\n\n")));
    // Each match line pads the number as "(1  ) " and each team to 25 characters, and leaves the
    // score as " =  :".
    EXPECT_TRUE(text.contains(QStringLiteral("(1  ) ") +
                              QStringLiteral("Aachen").leftJustified(25) + QStringLiteral(" : ") +
                              QStringLiteral("Bochum").leftJustified(25) +
                              QStringLiteral(" =  :\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Ihr Tipp-Verwalter.\n")));
    EXPECT_EQ(m().texte.size(), 1);
    EXPECT_TRUE(
        m().texte[0].startsWith(u("Die EMail-Vorlage für den 1. Spieltag wurde in die "
                                  "Zwischenablage kopiert.\n")));

    m().texte.clear();
    w().aktion(QStringLiteral("AdressenAlle1"))->trigger();
    // Every address is followed by the separator, the last one as well.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("hans@example.org,grete@example.org,"));
    // Giving Hans tips for both matches leaves only Grete among those who have not tipped matchday
    // 1.
    r().tipper(0).Tipps[1] = {TTipp{1, 1, 0}, TTipp{2, 0, 0}};
    w().aktion(QStringLiteral("AdressenRueck1"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("grete@example.org,"));
    // The second text counts one tipper still missing.
    ASSERT_EQ(m().texte.size(), 2);
    EXPECT_TRUE(m().texte[1].startsWith(
        u("Die E-Mail-Adressen von 1 Tippern, die den 1.Spieltag\nnoch nicht getippt haben")));
}

}  // namespace
}  // namespace kw::test
