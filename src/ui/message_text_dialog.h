// TShowMessageDLG: the text of one fetched mail, to be read and corrected by
// hand before it is checked again.
#pragma once

#include <QDialog>
#include <optional>

class QPlainTextEdit;

namespace kw::ui {

class NachrichtDialog : public QDialog {
    Q_OBJECT
  public:
    explicit NachrichtDialog(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    QPlainTextEdit* Memo1 = nullptr;

    // Shows `text`: the edited text after "OK", none after "Abbrechen".
    static std::optional<QString> bearbeiten(QWidget* parent, const QString& text);
};

}  // namespace kw::ui
