#pragma once

#include "platform/remote/SClientDataSet.h"

#include <QWidget>

/// The base of every client form of the suite: its session with the server, and its life in the host.
class TFrmCliAncestro : public QWidget {
    Q_OBJECT

public:
    /// Takes the session's user, password and company from the load arguments.
    TFrmCliAncestro();
    ~TFrmCliAncestro() override;

    /// Logs in by itself whenever it connects, so a form outlives a dropped connection.
    SDCOMConnection DCOMCnction{this};
    /// For a query of the moment.
    SClientDataSet CdsTemporal{this, "CdsTemporal"};

    /// Calls a named function of the server with the elements of the input. Returns 0, or else sets the
    /// error text; a lost server is reported that way too.
    int ExecRemoteFunction(const QString& name, const Variant& input, Variant& output, QString& error);

    /// Shows a failure. While the form lives, so is every failure of a guarded handler.
    void AppException(QObject* sender, const Exception& exception);

    /// Enables or disables a control with all inside it. Those inside that were disabled on their own stay
    /// so. An invalid colour (clNone) keeps the colours.
    static void PropagateEnable(QWidget* control, bool enable, const QColor& enabledColour = {},
                                const QColor& disabledColour = {});

    void CambiarTamano(int width, int height);
    void CambiarAltura(int height);

protected:
    /// Connects and logs in.
    virtual void FormCreate();
    /// When the form is shown, and whenever its window becomes the active one outside a NestedLoop.
    virtual void FormActivate() {}
    virtual void FormResize() {}
    /// Runs once, however often the form is closed; when it throws, the form stays open. A close is
    /// refused in a NestedLoop, with a message that says why. Here: disconnects.
    virtual void FormClose();

    bool event(QEvent* event) override;

private:
    void Login();

    std::function<void(const Exception&)> formerDisplay_;
    bool closed_ = false;
};
