// The window of a top-level panel: an optional menu bar over a content area on which the
// controls stand at the places the definition gives.
#pragma once

#include <QWidget>

class QLabel;
class QMenuBar;
class QTimer;
class QVBoxLayout;

namespace runtime {

class PanelWindow : public QWidget {
    Q_OBJECT
  public:
    PanelWindow(int handle, int width, int height);

    QWidget* content() const { return content_; }
    void showMenuBar(QMenuBar* bar);

    // Files of this pattern dropped on the window are announced; empty: drops are refused.
    void acceptFileDrops(const QString& pattern);

    // A short word in the window's lower left corner, over the content, for a few seconds.
    void showStatus(const QString& text, int milliseconds);
    QString status() const;

  signals:
    void closeRequested(int handle);
    void fileDropped(const QString& path);

  protected:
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
    QTimer* statusTimer_ = nullptr;
};

}  // namespace runtime
