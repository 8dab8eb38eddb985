#include "window_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace kw::test {

void FensterTest::SetUp() {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(8);
    QApplication::setFont(schrift);
    // A store of its own for every test: recent files and pages of one test
    // never reach the next.
    auto store = std::make_unique<MemorySettingsStore>();
    store_ = store.get();
    fenster_ = std::make_unique<ui::MainWindow>(std::move(store));
    auto rec = std::make_unique<Aufzeichner>();
    meldungen_ = rec.get();
    fenster_->setMeldungen(std::move(rec));
    fenster_->show();
    QApplication::setActiveWindow(fenster_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    fenster_->starten({});
}

void FensterTest::TearDown() {
    // Closing must not ask anything the test did not expect.
    r().Gespeichert = true;
    fenster_.reset();
}

void FensterTest::klick(const char* name) {
    auto* b = finde<QAbstractButton>(name);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

void FensterTest::tippe(const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(name);
    ASSERT_NE(e, nullptr);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    // Key by key, as typed, umlauts included (keyClicks knows only ASCII).
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void FensterTest::zur_seite(int seite) {
    fenster_->seiten()->setCurrentIndex(seite);
}

}  // namespace kw::test
