#pragma once
// The grids in Qt Designer's widget box: one entry per grid class, their Qt
// properties editable in the property editor, and forms that load them with
// QUiLoader.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

namespace MGrids {

class TGridDesignerEntry : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  // Designing is true inside Designer and false in a form that QUiLoader
  // builds for a running program.
  using TFactory = std::function<QWidget*(QWidget* Parent, bool Designing)>;

  TGridDesignerEntry(QString ClassName, QString ToolTip, TFactory Factory, QObject* Parent);

  QString name() const override { return FClassName; }
  QString group() const override { return QStringLiteral("Merged-cell grids"); }
  QString toolTip() const override { return FToolTip; }
  QString whatsThis() const override { return FToolTip; }
  QString includeFile() const override { return QStringLiteral("MGrids.h"); }
  QIcon icon() const override { return {}; }
  bool isContainer() const override { return false; }
  bool isInitialized() const override { return FInitialized; }
  void initialize(QDesignerFormEditorInterface* Core) override;
  QWidget* createWidget(QWidget* Parent) override { return FFactory(Parent, FDesigner != nullptr); }
  QString domXml() const override;

 private:
  QString FClassName;
  QString FToolTip;
  TFactory FFactory;
  bool FInitialized = false;
  QDesignerFormEditorInterface* FDesigner = nullptr;
};

class TGridDesignerPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  explicit TGridDesignerPlugins(QObject* Parent = nullptr);

  QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FEntries; }

 private:
  QList<QDesignerCustomWidgetInterface*> FEntries;
};

}  // namespace MGrids
