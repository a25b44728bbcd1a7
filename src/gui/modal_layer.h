#pragma once

#include <QWidget>

namespace gui {

// The layer that shows a dialog over the main window's content: it covers
// its parent completely, dims what lies beneath to a quarter of its
// brightness and takes every click, scroll and hover, so nothing under it
// can be reached. A click on the dimmed area does nothing at all.
class ModalLayer final : public QWidget {
public:
    explicit ModalLayer(QWidget* parent);

    // Replaces the shown dialog (nullptr hides the layer).
    void show_dialog(QWidget* dialog);
    QWidget* dialog() const { return m_dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QWidget* m_dialog = nullptr;
};

}  // namespace gui
