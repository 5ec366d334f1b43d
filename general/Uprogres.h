#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;
namespace Ui {
class FrmProgress;
}

/// A small modeless window that follows a sequence of steps in the main thread.
class TFrmProgress : public QWidget {
public:
    explicit TFrmProgress(QWidget* owner = nullptr);
    ~TFrmProgress() override;

    /// The user has asked to cancel; the sequence goes on until its caller looks.
    bool gBoCancel = false;
    bool gBoActiveAvi = false;
    QPushButton* BtnCancel = nullptr;

    /// Starts a sequence, and shows the window.
    void Inicializar(const QString& pStTitulo, int pInMaximo);
    void Inicializar(int pInMaximo);
    void Inicializar(const QString& pStProcNomb, const QString& pStTitulo, int pInMaximo);
    void Titulo(const QString& pStTitulo);
    void Siguiente(const QString& pStMensage);
    void Estado(const QString& pStMensage);
    void Estado(const QString& pStMensage, int pSmConteo);
    void Estado(const QString& pStMensage, int pSmConteo, int pSmTotal);
    void Finalizar();
    void CopiarArchivoAVI() { gBoActiveAvi = false; }

    int ProgressBarPosition() const { return FProgressBarPosition; }
    int ProgressBarMax() const { return FProgressBarMax; }
    QString TituloProgreso() const { return FTituloProgreso; }
    QString MensajeProgreso() const { return FMensajeProgreso; }
    void SetProgressBarPosition(int posicion);
    void SetProgressBarMax(int maximo);
    void SetTituloProgreso(const QString& titulo);
    void SetMensajeProgreso(const QString& mensaje);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void BtnCancelClick();
    void MostrarAvance();

    const std::unique_ptr<Ui::FrmProgress> ui;
    int FProgressBarPosition = 0;
    int FProgressBarMax = 0;
    QString FTituloProgreso;
    QString FMensajeProgreso;
};

extern QPointer<TFrmProgress> FrmProgress;
