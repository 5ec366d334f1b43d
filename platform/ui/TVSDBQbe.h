#pragma once

#include "platform/data/Criteria.h"
#include "platform/data/SelectText.h"
#include "platform/remote/SClientDataSet.h"

#include <QPushButton>

/// Query by example: a click asks for criteria (see CriteriaDialog) and opens the dataset with them. Every
/// query is built anew from the base SQL, as a text without parameters.
class TVSDBQbe : public QPushButton {
    Q_OBJECT

public:
    explicit TVSDBQbe(QWidget* parent = nullptr);

    /// Gives a condition that every query gets besides its own, such as "S.COD_EMPR = 1".
    std::function<QString()> FixedCondition;
    /// Runs before the user is asked for criteria; throwing refuses the click.
    std::function<void()> BeforeAsking;
    /// Fields that the user is not asked about.
    QStringList ExcludedFields;
    /// Texts match in any letter case.
    bool SQLUpperCase = true;
    /// Free for the owner's use.
    int Tag = 0;

    /// Also calls Inicializar.
    void SetDataset(SClientDataSet* dataSet);
    /// Takes the dataset's present SQL as the base, and forgets the criteria of earlier queries.
    void Inicializar();

    /// Re-opens the dataset with a condition, which may be empty, or start with "AND" or "WHERE".
    void Vquery(const QString& condition);
    /// What a click does. False when the user gave up.
    bool AskAndQuery();
    /// Whether the criteria that the dialog offers again narrow the query.
    bool HasCriteria() const { return narrowed_; }

private:
    QPointer<SClientDataSet> dataSet_;
    SelectText base_;
    /// The last criteria, by field name: the dialog offers them again.
    QHash<QString, Criterion> criteria_;
    /// Those criteria add a condition to the query.
    bool narrowed_ = false;
    bool asking_ = false;
};
