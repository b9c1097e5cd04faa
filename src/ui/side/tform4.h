#pragma once
// The celebration window. The main window's Timer3 and Timer4 compose the
// clown's and the dog's frames into the backdrop and hand it here; the
// window keeps what it was last given, so that an expose shows it at once.
// Shown afresh, it holds only its face colour until the next frame arrives.

#include <QImage>
#include <QWidget>

namespace dromly {

class SideWindowHost;

class TForm4 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(SideWindowHost& host);

    // Shows the backdrop as just composed, at the client area's top-left corner.
    void DrawBackdrop(const QImage& backdrop);
    // The close box: both animations stop; the window is only hidden.
    void FormClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SideWindowHost& host_;
    QImage backdrop_;
    bool hasBackdrop_ = false;
    bool placed_ = false;
};

}  // namespace dromly
