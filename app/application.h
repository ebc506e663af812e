// The application object shared by the program and the replay driver: the Song face, the hint
// timing, the icon and the error title, and a last guard so no exception crosses the event loop.
#pragma once

#include <QApplication>

namespace hdb {

// How long a hint stays up, as on the desktop the program was designed for.
inline constexpr int kHintDurationMs = 2500;

// The offscreen platform's own chatter ("does not support propagateSizeHints") says nothing about
// the program: tools that run offscreen drop it and keep Qt's real warnings.
void hideOffscreenChatter();

class Application : public QApplication {
    Q_OBJECT
  public:
    // `programName` gives the error title ("hengdubao" -> "Hengdubao").
    Application(int& argc, char** argv, const QString& programName);

    bool notify(QObject* receiver, QEvent* event) override;

  protected:
    bool event(QEvent* event) override;

  private:
    void keepWindowFont();
};

} // namespace hdb
