#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/ui/BoundControl.h"
#include "tests/support/Input.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

/// An active window with a button, over a dataset of two rows. Each test adds the controls it needs.
class BoundForm : public testing::Test {
protected:
    struct People : ClientDataSet {
        Field& CODE = Add("CODE", FixedText(3), "Código");
        Field& NAME = Add("NAME", Text(20), "Nombre");
        Field& PAY = Add("PAY", Currency, "Sueldo");
        Field& SINCE = Add("SINCE", Timestamp, "Ingreso");
        Field& ACTIVE = Add("ACTIVE", Boolean, "Activo");
    };

    BoundForm()
    {
        Data.Open();
        AddRow({"A", "Ana", 1000.456, DateTime(QDate(2024, 3, 5), QTime(8, 7, 9)), true});
        AddRow({"?", "Luis", 2000});
        Data.First();

        new QVBoxLayout(&Window);
        Window.layout()->addWidget(&Button);
        QObject::connect(&Button, &QPushButton::clicked, [this] { ++Clicks; });
        Window.resize(600, 400);
        Input::Present(Window);
    }

    void AddRow(const VariantArray& values)
    {
        Data.Append();
        for (qsizetype place = 0; place < values.size(); ++place)
            Data.Fields()[place]->Set(values[place]);
        Data.Post();
    }

    template <typename Control>
    Control& Add(const QString& value = {}, const char* property = "dataField")
    {
        auto* const control = new Control(&Window);
        control->setProperty(property, value);
        control->Bind(Source);
        Window.layout()->addWidget(control);
        control->show();
        QCoreApplication::processEvents();
        return *control;
    }

    /// Makes the field refuse that value, and expects the message once.
    static void Refuse(Field& field, const QString& value)
    {
        field.OnValidate = [&field, value] {
            if (field.Trimmed() == value)
                throw Exception("Valor rechazado");
        };
        User().Expect("Valor rechazado");
    }

    People Data;
    SDataSource Source{nullptr, "Dts", &Data};
    QWidget Window;
    QPushButton Button{"&Procesar"};
    int Clicks = 0;
};
