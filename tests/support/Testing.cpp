/*
 * Runs the tests under GoogleMock with a listener that builds fresh surroundings as a test starts,
 * then checks and drops them as it ends. Message boxes go to a scripted user, which compares them
 * in order with a queue the test filled beforehand and hands back the queued answers. Boxes can
 * also be held open, so the code under test waits in an event loop until the test answers. A
 * manual clock replaces the current one while it lives and ticks its timers only when told to
 * advance.
 */
#include "tests/support/Testing.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

namespace {

/// The homes of the user who runs the tests: the account's, where libraries such as the ODBC driver manager
/// look whatever HOME says, and HOME's.
QStringList Homes()
{
    QStringList homes{QDir::homePath()};
    if (const passwd* const account = getpwuid(getuid()); account && account->pw_dir)
        homes << QDir(QString::fromLocal8Bit(account->pw_dir)).absolutePath();
    // Usually HOME is the account's own directory, and listing it twice would report one change
    // twice.
    homes.removeDuplicates();
    return homes;
}

/// The names that lie directly in those homes. Only names: the user's other programs, such as a shell that
/// keeps its history there, may write their files while the tests run.
QStringList HomeListing()
{
    QStringList listing;
    for (const QString& home : Homes())
        for (const QString& name :
             QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            listing << QDir(home).filePath(name);
    return listing;
}

/// What lives for one test.
struct Surroundings {
    // Members initialize in declaration order, so User exists before it becomes the prompter here,
    // and the destructor's body puts Former back before User goes.
    Surroundings() : Former(SetPrompter(User))
    {
        qputenv("LOCALAPPDATA", Folder.filePath("AppData").toUtf8());
        qputenv("VORELA_DRIVE_C", Folder.filePath("C").toUtf8());
        // The ODBC driver manager creates the user's list of data sources when it looks a name up.
        qputenv("ODBCINI", Folder.filePath("odbc.ini").toUtf8());
        Formats() = {};
    }
    ~Surroundings() { SetPrompter(Former); }

    QTemporaryDir Folder;
    ScriptedUser User;
    Prompter& Former;
    const QStringList Home = HomeListing();
};

// Filled only between a test's start and end. TestFolder and User dereference it unchecked, so
// code such as SetUpTestSuite, which runs before OnTestStart, must not call them.
std::optional<Surroundings> surroundings;

class SurroundingsListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { surroundings.emplace(); }

    // The fixture is already destroyed here, so boxes shown by its destructor count too. Failures
    // raised here still belong to the test that is ending.
    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_TRUE(User().AllShown()) << "An expected message box never showed.";
        EXPECT_FALSE(User().Holding()) << "A held message box was never answered.";
        const QStringList before = surroundings->Home;
        const QStringList after = HomeListing();
        QStringList changes;
        for (const QString& entry : after)
            if (!before.contains(entry))
                changes << "added " + entry;
        for (const QString& entry : before)
            if (!after.contains(entry))
                changes << "removed " + entry;
        EXPECT_THAT(changes, testing::IsEmpty()) << "The test changed the user's home.";
        surroundings.reset();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so this has to come first.
    if (!qEnvironmentVariableIsSet("VORELA_TEST_ON_SCREEN"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    // Qt's own settings, the file dialogs' state, and those of the hosts that tests start stay out of the
    // user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.filePath("config").toUtf8());
    const QApplication application(argc, argv);
    PrepareApplication();
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new SurroundingsListener);
    return RUN_ALL_TESTS();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << QString(text).replace(u'\r', "\\r").replace(u'\n', "\\n").toStdString() << '"';
}

void PrintTo(const Variant& value, std::ostream* out)
{
    // Text gets quotes and other values don't, so a failed comparison tells the text "1" from the
    // number 1.
    if (value.IsArray())
        *out << testing::PrintToString(value.Elements());
    else if (value.IsText())
        PrintTo(value.AsString(), out);
    else
        *out << (value.IsEmpty() ? "Empty" : value.IsNull() ? "Null" : value.AsString().toStdString());
}

void PrintTo(DateTime value, std::ostream* out)
{
    *out << FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value).toStdString();
}

QString Raised(const std::function<void()>& action)
{
    // Only Exception is caught; anything else thrown passes through to the test.
    try {
        action();
    } catch (const Exception& exception) {
        return exception.Message();
    }
    return "(nothing raised)";
}

QString TestFolder()
{
    return surroundings->Folder.path();
}

ScriptedUser& User()
{
    return surroundings->User;
}

void ScriptedUser::Expect(const QString& text, bool answer)
{
    expected_.push_back({text, answer});
}

void ScriptedUser::ExpectInput(const QString& label, const QString& answer)
{
    expected_.push_back({label, answer});
}

void ScriptedUser::Hold(const QString& text)
{
    // The answer given here is a placeholder: ShowHeld drops it and returns what Answer sets
    // later.
    expected_.push_back({text, true, true});
}

void ScriptedUser::Answer(bool answer)
{
    EXPECT_TRUE(holding_) << "No message box is held open.";
    holding_ = false;
    heldAnswer_ = answer;
}

std::optional<ScriptedUser::Expected> ScriptedUser::Take(const QString& text)
{
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << text.toStdString();
        return {};
    }
    // The expectation is used up even when the text differs, so the next box is compared with the
    // next entry.
    const Expected next = expected_.front();
    expected_.pop_front();
    EXPECT_THAT(text, HasText(next.Text));
    return next;
}

std::optional<Variant> ScriptedUser::TakeAnswer(const QString& text)
{
    const auto next = Take(text);
    return next ? std::optional(next->Answer) : std::nullopt;
}

bool ScriptedUser::Show(const Prompt& prompt)
{
    // Waiting runs events, which may show other boxes and use up expectations, so the queue is
    // looked at only afterwards.
    if (prompt.Waits)
        AwaitHeldNotice();
    Shown << prompt;
    if (expected_.empty() && Otherwise)
        return Otherwise(prompt);
    if (!expected_.empty() && expected_.front().Held)
        return ShowHeld(prompt);
    // A box that nobody expected fails the test and is answered No.
    return TakeAnswer(prompt.Text).value_or(false).AsBoolean();
}

bool ScriptedUser::ShowHeld(const Prompt& prompt)
{
    Take(prompt.Text);
    EXPECT_FALSE(holding_) << "Two message boxes are held open at once.";
    holding_ = true;
    // Only a notice is remembered, because a held box that waits already blocks its own caller and
    // lets others show over it.
    heldNotice_ = prompt.Waits ? std::nullopt : std::optional(prompt);
    if (!prompt.Waits)
        return true;
    AwaitAnswer(prompt.Text);
    return heldAnswer_;
}

void ScriptedUser::AwaitHeldNotice()
{
    if (!holding_ || !heldNotice_)
        return; // None is held, or the held box waits itself, and this one shows over it.
    if (heldNotice_->WhileBusy && !InNestedLoop())
        holding_ = false; // It closes.
    else
        AwaitAnswer(heldNotice_->Text);
}

void ScriptedUser::AwaitAnswer(const QString& text)
{
    QTimer patience;
    // The wait ends when Answer clears holding_ or when this timer fires. Answer must therefore
    // come from an event handled during the wait, as the caller is blocked here.
    patience.setSingleShot(true);
    patience.start(60'000);
    WaitUntil([&] { return !holding_ || !patience.isActive(); });
    if (holding_) {
        ADD_FAILURE()
            << "Nothing answered the held message box within a minute, and its caller waited for it: "
            << text.toStdString();
        // Cleared so that later boxes don't wait another minute and the check at the test's end
        // doesn't report the same box again.
        holding_ = false;
    }
}

std::optional<QString> ScriptedUser::Input(const QString&, const QString& label, const QString&)
{
    // Input boxes share the queue with message boxes, so their relative order counts, but they
    // aren't added to Shown.
    const auto answer = TakeAnswer(label);
    return answer ? std::optional(answer->AsString()) : std::nullopt;
}

bool ScriptedUser::Start(const QString& program, const QStringList& arguments)
{
    Started << QStringList{program} + arguments;
    return true;
}

struct ManualClock::Ticker : QObject {
    qint64 Period = 0;
    // In milliseconds on the scale of elapsed_, not a time of day.
    qint64 Due = 0;
    std::function<void()> Tick;
    bool Ticking = false;
};

ManualClock::ManualClock(DateTime now) : start_(now), former_(SetCurrentClock(*this)) {}

ManualClock::~ManualClock()
{
    SetCurrentClock(former_);
}

// Each pass ticks the earliest timer due by the end; on a tie, the one created first. With a
// period of 100, advancing 250 from zero ticks at 100 and 200 and leaves Due at 300. Periods must
// be above zero, or Due would never pass the end.
void ManualClock::Advance(std::chrono::milliseconds length)
{
    const qint64 end = elapsed_ + length.count();
    for (;;) {
        QPointer<Ticker> next;
        for (const QPointer<Ticker>& ticker : std::as_const(tickers_))
            if (ticker && !ticker->Ticking && ticker->Due <= end && (!next || ticker->Due < next->Due))
                next = ticker;
        if (!next)
            break;
        // A tick may itself call Advance and move the time beyond this timer's Due; the maximum
        // keeps time from running backwards.
        elapsed_ = std::max<qint64>(elapsed_, next->Due);
        next->Due += next->Period;
        // Keeps a nested Advance from ticking this timer again inside its own tick.
        next->Ticking = true;
        // Calls a copy, since the tick may destroy its own timer and the function stored in it;
        // next is then null afterwards.
        std::function<void()>(next->Tick)();
        if (next)
            next->Ticking = false;
    }
    elapsed_ = std::max<qint64>(elapsed_, end);
}

int ManualClock::ActiveTimers() const
{
    // Destroyed timers stay in the list as null pointers, so its size would count too many.
    return int(
        std::ranges::count_if(tickers_, [](const QPointer<Ticker>& ticker) { return !ticker.isNull(); }));
}

DateTime ManualClock::Now() const
{
    // DateTime counts in days, so twelve hours elapsed add 0.5.
    return start_ + double(elapsed_) / DateTime::MillisecondsPerDay;
}

void ManualClock::Pause(std::chrono::milliseconds length)
{
    // The length is only recorded and elapsed_ stays put, so a pause makes no timer due, though
    // pending events still run.
    Pauses << length;
    ProcessMessages();
}

std::unique_ptr<QObject> ManualClock::Every(std::chrono::milliseconds period, std::function<void()> tick)
{
    auto ticker = std::make_unique<Ticker>();
    ticker->Period = period.count();
    ticker->Due = elapsed_ + period.count();
    ticker->Tick = std::move(tick);
    // The list only observes the ticker. The caller owns it, and destroying the returned object
    // stops the timer.
    tickers_ << ticker.get();
    return ticker;
}
