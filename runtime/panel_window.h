// The window of a top-level panel: an optional menu bar over a content area on which the
// controls stand at the places the definition gives.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QMenuBar;
class QTimer;
class QVBoxLayout;

namespace runtime {

class PanelWindow : public QWidget {
    Q_OBJECT
  public:
    // A resizable window opens at width × height and grows from there; a fixed one keeps it.
    PanelWindow(int handle, int width, int height, bool resizable = false);

    // A control that follows the growth of the content: it takes the growth in `grow` and
    // moves with the edges in `anchor` (Qt::RightEdge, Qt::BottomEdge).
    void followGrowth(QWidget* frame, Qt::Orientations grow, Qt::Edges anchor);

    QWidget* content() const { return content_; }
    // Called after the controls followed a change of the content's size.
    void setResizeHandler(std::function<void()> handler) { resized_ = std::move(handler); }
    void showMenuBar(QMenuBar* bar);

    // Files of this pattern dropped on the window are announced; empty: drops are refused.
    void acceptFileDrops(const QString& pattern);

    // Escape asks to close the window, as its close button does (windows that are dialogs).
    void closeOnEscape();

    // A short word in the window's lower left corner, over the content, for a few seconds.
    void showStatus(const QString& text, int milliseconds);
    QString status() const;

  signals:
    void closeRequested(int handle);
    void fileDropped(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    int handle_;
    QWidget* content_;
    QVBoxLayout* layout_;
    QMenuBar* shownBar_ = nullptr;
    QString dropPattern_;
    QLabel* status_ = nullptr;
    struct Follower {
        QPointer<QWidget> frame;
        Qt::Orientations grow;
        Qt::Edges anchor;
    };
    std::vector<Follower> followers_;
    QSize contentSize_;
    QTimer* statusTimer_ = nullptr;
    std::function<void()> resized_;
};

}  // namespace runtime
