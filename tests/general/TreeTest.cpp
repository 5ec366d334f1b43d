/*
 * Exercises the organisation tree: listing a company's trees, filling a TreeControl level by
 * level, locating a node, and copying its level codes and names into a record. CargarArbol and the
 * long form of UbicarNodo name the control and the tree, while the short UbicarNodo(node) searches
 * the control that the module remembers from before. Much of the checking is about that remembered
 * state, which must not outlive its nodes or be confused with the company last listed by
 * AbrirArbol.
 */
#include "general/DGnArbol.h"
#include "tests/support/Input.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

namespace {

class Tree : public testing::Test {
protected:
    Tree() { Server.LogIn(Connection); }

    // The callback notes which node has the focus each time the module reports a choice, so Picked
    // holds the choices in order.
    void Load(qint16 company, qint16 mode = TDtmGnArbol::CargaRaices, const QString& kind = "BI")
    {
        Module.CargarArbol(
            mode, Connection, Control, company, 1, [this] { Picked << Focused(); }, kind);
    }
    // Uses the form of UbicarNodo that loads what it needs, so no earlier Load is required.
    bool Place(qint16 company, qint32 node)
    {
        return Module.UbicarNodo(Connection, Control, company, 1, {}, node, "BI");
    }
    // Zero stands for no focused node.
    qint32 Focused() const
    {
        const TregNodoArbol* node = TDtmGnArbol::NodoEnfocado(Control);
        return node ? node->RMT_ANIV : 0;
    }
    // The iterator also visits nodes under collapsed parents, so this counts what is loaded and
    // not what is visible.
    int NodeCount()
    {
        int count = 0;
        for (QTreeWidgetItemIterator node(&Control); *node; ++node)
            ++count;
        return count;
    }

    TestServer Server;
    SDCOMConnection Connection;
    TreeControl Control;
    TDtmGnArbol Module;
    QList<qint32> Picked;
};

TEST_F(Tree, ListsACompanysTreesOnce)
{
    Module.AbrirArbol(Connection, 1, "bi");
    Server.Execute("INSERT INTO GN_ARBOL VALUES (1, 2, 'BI', 'Otro', 1, 'S')");
    // The company is already listed, so the tree just inserted does not appear and the count stays
    // at 1.
    Module.AbrirArbol(Connection, 1, "bi");
    EXPECT_EQ(Module.QryGnArbol.RecordCount(), 1);
    // Company 0 lists the trees of every company.
    Module.AbrirArbol(Connection, 0, "BI");
    EXPECT_EQ(Variant(Module.QryGnArbol.RecordCount()), Server.Value("SELECT COUNT(*) FROM GN_ARBOL"));
}

TEST_F(Tree, ADoubleClickOrEnterAddsTheChildrenOnceAndTellsTheCaller)
{
    Input::Present(Control);
    Load(1);
    const QModelIndex root = Control.model()->index(0, 0);
    const auto image = [&] { return root.data(Qt::DecorationRole).value<QIcon>().cacheKey(); };
    EXPECT_EQ(NodeCount(), 1);
    EXPECT_EQ(root.data().toString(), "[1-1] Gerencia general");
    EXPECT_EQ(image(), Control.Events.Images[0].cacheKey());

    Input::DoubleClick(Control, root);
    EXPECT_TRUE(Control.isExpanded(root));
    // The root's picture changes from the first to the second image once it is expanded.
    EXPECT_EQ(image(), Control.Events.Images[1].cacheKey());
    Input::Press(Qt::Key_Return);
    // The root and its two children: Enter on the same node reports the choice again but adds
    // nothing.
    EXPECT_EQ(NodeCount(), 3);
    EXPECT_EQ(Picked, QList({1, 1}));
}

TEST_F(Tree, LocatesANodeInAHiddenControlByLoadingItsPath)
{
    EXPECT_TRUE(Place(1, 6));
    EXPECT_EQ(Focused(), 6);
    EXPECT_TRUE(Control.FocusedNode()->isSelected());
    EXPECT_EQ(NodeCount(), 6);

    EXPECT_FALSE(Module.UbicarNodo(999));
    // A failed search also clears the focus and collapses the root, so the earlier result cannot
    // be taken for the new one.
    EXPECT_EQ(Focused(), 0);
    EXPECT_FALSE(Control.topLevelItem(0)->isExpanded());
}

TEST_F(Tree, NoNodeIsRememberedAfterItIsGone)
{
    ASSERT_TRUE(Place(1, 6));
    Module.LimpiarArbol(Control);
    EXPECT_FALSE(Module.UbicarNodo(6));
    ASSERT_TRUE(Place(1, 6));

    // The control is emptied behind the module's back here, unlike with LimpiarArbol above, and
    // the remembered node must go as well.
    Control.clear();
    EXPECT_FALSE(Module.UbicarNodo(6));

    auto other = std::make_unique<TreeControl>();
    EXPECT_TRUE(Module.UbicarNodo(Connection, *other, 1, 1, {}, 6, "BI"));
    // Destroying the control is the third way in which its nodes vanish. The module must not
    // search it afterwards.
    other.reset();
    EXPECT_FALSE(Module.UbicarNodo(6));
}

TEST_F(Tree, ListingAnotherCompanyDoesNotMakeTheTreeOnShowItsOwn)
{
    ASSERT_TRUE(Place(1, 90));
    Module.AbrirArbol(Connection, 2, "BI");
    // Company 1's tree is still on show and holds node 90. The search must load company 2's tree,
    // which lacks it, instead of answering from the nodes at hand.
    EXPECT_FALSE(Place(2, 90));
    EXPECT_TRUE(Place(2, 50));

    Load(1);
    Module.AbrirArbol(Connection, 1, "BI");
    EXPECT_EQ(Module.QryGnArbol.COD_EMPR.AsInteger(), 1);
}

TEST_F(Tree, LoadsEveryLevelOnlyOfTheTreeOnShow)
{
    // Adds 10,000 nodes, numbered 1000 to 10999, to the 8 that the tree already has.
    Server.Execute(R"(
        WITH RECURSIVE N(I) AS (SELECT 1000 UNION ALL SELECT I + 1 FROM N WHERE I < 10999)
        INSERT INTO GN_ANIVE SELECT 1, 1, 'BI', I, 2, 3, 101, 0 FROM N)");
    Input::Present(Control);
    Load(1, TDtmGnArbol::CargaCompleta, "BI ");
    // The first full load finds no tree on show and brings just the root. The same call repeated
    // then fills every level.
    EXPECT_EQ(NodeCount(), 1);
    Load(1, TDtmGnArbol::CargaCompleta, "BI ");
    EXPECT_EQ(NodeCount(), 10'008);
    EXPECT_TRUE(Module.UbicarNodo(10'999));
    // Two children were there before the 10,000 were added.
    EXPECT_EQ(Control.FocusedNode()->Parent()->childCount(), 10'002);
}

TEST_F(Tree, ALevelBeyondSevenRaisesAndTheFailedLoadIsTriedAgain)
{
    Server.Execute("INSERT INTO GN_NIVEL VALUES (1, 1, 'BI', 8, 1, 0, 'Octavo');"
                   "INSERT INTO GN_ANIVE VALUES (1, 1, 'BI', 800, 0, 8, 1, 0)");
    EXPECT_THAT(Raised([this] { Load(1); }), HasText("El nivel 8"));
    // The exception must not leave the control with its painting switched off.
    EXPECT_TRUE(Control.updatesEnabled());
    EXPECT_EQ(NodeCount(), 0);

    Server.Execute("DELETE FROM GN_ANIVE WHERE RMT_ANIV = 800");
    // With the offending node gone the tree loads, so the failed attempt was not remembered as a
    // finished one.
    EXPECT_TRUE(Place(1, 4));
}

TEST_F(Tree, FillsTheLevelCodesAndNamesOfARecord)
{
    // The record has four of the seven level codes and three level names, so the module has to
    // cope with fields that are absent.
    DataSet record;
    for (const char* name : {"RMT_NIVE", "COD_NIV1", "COD_NIV2", "COD_NIV3", "COD_NIV4"})
        record.Add(name, DataSet::Integer);
    for (const char* name : {"DtfNmbNiv1", "DtfNmbNiv2", "DtfNmbNiv3", "DtfCodNiveles"})
        record.Add(name, DataSet::Text(40));
    record.Load({record.ToTable().Columns, {{6, 9, 9, 9, 9, Null, Null, Null, Null}}});

    ASSERT_TRUE(Place(1, 6));
    Module.AsignarCodNive(record);
    // Outside edit mode the record is left as it was, still with its 9s.
    EXPECT_EQ(record["COD_NIV1"].AsInteger(), 9);

    record.Edit();
    Module.AsignarCodNive(record);
    // Overrides one level by hand. The code 10 stays, and that level's name comes out empty.
    record["COD_NIV2"].Set(10);
    Module.CalcNomNiveles(Connection, record, 1, 6);
    Module.CalcNomNiveles(Connection, record, 1, 4);
    record.Post();
    EXPECT_EQ(record.ToTable().Rows.first(), VariantArray({6, 1, 10, 201, 0, "Gerencia general", "",
                                                           "Corte y confección", "202010000000000"}));
}

} // namespace
