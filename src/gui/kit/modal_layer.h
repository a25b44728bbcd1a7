#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace gui {

// The layer that shows a dialog over the main window's content: it covers
// its parent completely, dims what lies beneath to a quarter of its
// brightness and takes every click, scroll and hover, so nothing under it
// can be reached. A click on the dimmed area does nothing at all. The
// keyboard moves into the dialog when it opens and back when it closes.
//
// What lies beneath is shown as it was when the dialog opened, copied from
// the window's last frame and dimmed once: the content is not drawn again
// while the dialog is open, which over a large plan cost more than the
// dialog itself. Where the window's frame cannot be read, or the window
// changes size or colours, the dim is laid over the live content instead.
class ModalLayer final : public QWidget {
    Q_OBJECT
public:
    // Covers `parent`; `covered` is the content beneath, out of reach while
    // a dialog is shown.
    ModalLayer(QWidget* parent, QWidget* covered);

    // Replaces the shown dialog (nullptr hides the layer).
    void show_dialog(QWidget* dialog);
    QWidget* dialog() const { return m_dialog; }
    // Gives the focus to the dialog's first field, as when it opened.
    void focus_first_field();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The covered part of the window's last frame, dimmed; null when it
    // cannot be read.
    QImage dimmed_backdrop();
    void set_backdrop(QImage backdrop);

    QWidget* m_covered;
    QWidget* m_dialog = nullptr;
    QPointer<QWidget> m_return_focus;
    QImage m_backdrop;
};

// The `area` of `frame` at a quarter of its brightness, as black at 75 % laid
// over it gives.
QImage dimmed_copy(const QImage& frame, const QRect& area);

}  // namespace gui
