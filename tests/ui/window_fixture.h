// A main window for widget tests: shown and active on the offscreen platform,
// with every message box and file dialog replaced by a recorder that keeps
// the texts and gives the answers the test prepared.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace kw::test {

class Aufzeichner : public ui::Meldungen {
  public:
    QStringList texte;               // every message and question, in order
    std::deque<bool> antworten;      // answers to questions; "Nein" when empty
    std::deque<QString> dateinamen;  // answers to file dialogs; cancel when empty
    std::deque<QString> ordner;      // answers to folder pickers; cancel when empty

    void information(const QString& t) override { texte << t; }
    void warnung(const QString& t) override { texte << t; }
    void fehler(const QString& t) override { texte << t; }
    bool frage(const QString& t) override {
        texte << t;
        if (antworten.empty()) return false;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QString dateiOeffnen(const QString&, const QString& filter, const QString& start) override {
        starts << start;
        return datei(filter);
    }
    QString dateiSpeichern(const QString&, const QString& filter, const QString&,
                           const QString& start) override {
        starts << start;
        return datei(filter);
    }
    QString ordnerWaehlen(const QString& titel, const QString&) override {
        texte << titel;
        if (ordner.empty()) return {};
        QString o = ordner.front();
        ordner.pop_front();
        return o;
    }
    QString dateiSpeichernAls(const QString&, const QString& filter,
                              const QString& vorschlag) override {
        vorschlaege << vorschlag;
        return datei(filter);
    }
    QStringList vorschlaege;  // the names the save dialogs proposed
    QStringList starts;       // where the open and save dialogs started
    QStringList filter;       // the filters the dialogs were shown with

  private:
    QString datei(const QString& f) {
        filter << f;
        if (dateinamen.empty()) return {};
        QString d = dateinamen.front();
        dateinamen.pop_front();
        return d;
    }
};

// Catches what the window hands to the desktop (browser, mail program) for a
// scheme the test claims with QDesktopServices::setUrlHandler(scheme, &f, "oeffnen").
class UrlFaenger : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void oeffnen(const QUrl& url) { urls << url; }
};

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    ui::MainWindow& w() { return *fenster_; }
    TTipprunde& r() { return fenster_->runde(); }
    Aufzeichner& m() { return *meldungen_; }

    template <typename T>
    T* finde(const char* name) {
        T* x = fenster_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(x, nullptr) << name;
        return x;
    }
    // Clicks a button of the window by its object name.
    void klick(const char* name);
    // Types into a line edit (replacing its text) and leaves it.
    void tippe(const char* name, const QString& text);
    void zur_seite(int seite);

    std::unique_ptr<ui::MainWindow> fenster_;
    Aufzeichner* meldungen_ = nullptr;
    MemorySettingsStore* store_ = nullptr;
};

}  // namespace kw::test
