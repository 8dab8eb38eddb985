// Shows a chart drawing of views/ (the form curves) at its own size.
#pragma once

#include <QWidget>

#include "views/drawing.h"

namespace kw::ui {

class ChartWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ChartWidget(QWidget* parent = nullptr);
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }
    QSize sizeHint() const override;

  signals:
    void rightPressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Drawing drawing_;
};

}  // namespace kw::ui
