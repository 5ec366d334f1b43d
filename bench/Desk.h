#pragma once

#include "platform/runtime/Exception.h"
#include "platform/ui/Prompts.h"
#include "suite/host/HostWindow.h"
#include "suite/host/ServerProcess.h"

#include <QMap>

/// The built module in the host's window, with its own server over a database file, driven by clicks and
/// keys as a clerk would. Every message box is answered Yes, and kept.
class Desk : Prompter {
public:
    explicit Desk(const QString& databaseFile);
    ~Desk() override;
    Q_DISABLE_COPY_MOVE(Desk)

    template <typename Control = QWidget>
    Control& Find(const QString& name) const
    {
        auto* const control = Front().findChild<Control*>(name);
        if (!control)
            throw Exception("No control of that kind is named " + name);
        return *control;
    }
    QString Caption(const QString& page) const;

    void Click(const QString& name);
    /// Replaces an edit's text, and leaves it with Tab.
    void Type(const QString& name, const QString& text);
    /// Clicks a radio group's item.
    void Choose(const QString& group, const QString& code);
    /// Does the first, which must open a modal dialog, and inside that dialog the second.
    void InDialog(const std::function<void()>& open, const std::function<void()>& work);
    /// Opens the population with these criteria, by field name. `clocked` runs just before the dialog's
    /// search is pressed.
    void OpenPopulation(const QMap<QString, QString>& criteria = {},
                        const std::function<void()>& clocked = {});
    /// Lets every pending event through, paints, and waits for nothing.
    static void Settle();

    /// The texts of the boxes shown so far.
    QStringList Shown;

private:
    bool Show(const Prompt& prompt) override;
    std::optional<QString> Input(const QString& caption, const QString& label, const QString& text) override;
    bool Start(const QString& program, const QStringList& arguments) override;

    QWidget& Front() const;

    ServerProcess server_;
    Prompter& former_;
    std::unique_ptr<HostWindow> window_;
};

/// Raises with the message.
void Require(bool condition, const QString& failure);
