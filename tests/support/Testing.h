#pragma once

// What every test may count on: a QApplication without a display, LOCALAPPDATA and the "C:" drive in an
// empty temporary folder, the default format settings, and a failure for any message box it didn't expect.

#include "platform/runtime/Clock.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Variant.h"
#include "platform/ui/Prompts.h"

#include <QPointer>

#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const Variant& value, std::ostream* out);
void PrintTo(DateTime value, std::ostream* out);

/// The message that the action raises; "(nothing raised)" when it raises none.
QString Raised(const std::function<void()>& action);

MATCHER_P(HasText, part, "holds " + testing::PrintToString(part))
{
    return arg.contains(QString(part));
}

/// The running test's own folder, as a native path.
QString TestFolder();

/// Stands in for the user. An expected box that never shows fails the test, and so does any other.
class ScriptedUser : public Prompter {
public:
    /// The next box must hold this text, and gets this answer (true for Yes).
    void Expect(const QString& text, bool answer = true);
    /// The next input box gets this answer.
    void ExpectInput(const QString& label, const QString& answer);
    /// The next box must hold this text, and stays open until Answer. Meanwhile a box that waits keeps its
    /// caller waiting, in a loop of events as a real one does, for a minute at most. Held, a notice keeps any
    /// box that waits from showing as long, unless the notice held only while work went on that is over:
    /// then it closes.
    void Hold(const QString& text);
    bool Holding() const { return holding_; }
    /// Closes the held box with this answer (true for Yes).
    void Answer(bool answer = true);
    bool AllShown() const { return expected_.empty(); }

    /// When set, answers the boxes that come while none is expected.
    std::function<bool(const Prompt&)> Otherwise;
    QList<Prompt> Shown;
    /// Each program that would have been started, followed by its arguments.
    QList<QStringList> Started;

    bool Show(const Prompt& prompt) override;
    std::optional<QString> Input(const QString& caption, const QString& label, const QString& text) override;
    bool Start(const QString& program, const QStringList& arguments) override;

private:
    struct Expected {
        QString Text;
        Variant Answer;
        bool Held = false;
    };
    std::optional<Expected> Take(const QString& text);
    std::optional<Variant> TakeAnswer(const QString& text);
    bool ShowHeld(const Prompt& prompt);
    /// What a box that waits does first.
    void AwaitHeldNotice();
    void AwaitAnswer(const QString& text);

    std::deque<Expected> expected_;
    bool holding_ = false;
    std::optional<Prompt> heldNotice_;
    bool heldAnswer_ = false;
};

/// The running test's user.
ScriptedUser& User();

/// The current clock while it lives. Its time stands still: pauses end at once and timers wait for Advance.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime now = ::Now());
    ~ManualClock() override;
    Q_DISABLE_COPY_MOVE(ManualClock)

    /// Moves the time on, ticking the timers that fall due on the way.
    void Advance(std::chrono::milliseconds length);
    int ActiveTimers() const;
    QList<std::chrono::milliseconds> Pauses;

    DateTime Now() const override;
    void Pause(std::chrono::milliseconds length) override;
    std::unique_ptr<QObject> Every(std::chrono::milliseconds period, std::function<void()> tick) override;

private:
    struct Ticker;

    const DateTime start_;
    std::atomic<qint64> elapsed_ = 0;
    QList<QPointer<Ticker>> tickers_;
    Clock& former_;
};
