#include "runtime/graph_operations.h"

#include "runtime/graph_widget.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

GraphWidget* graphOf(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? qobject_cast<GraphWidget*>(c->widget) : nullptr;
}

}  // namespace

int DeleteGraphPlot(int panel, int control, int plot) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    if (plot != VAL_ALL_PLOTS) return -2;  // single plots are never removed by this system
    graph->deletePlots();
    return 0;
}

int PlotY(int panel, int control, std::span<const double> y, int colour) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    return graph->addPlot(
        {std::vector<double>(y.begin(), y.end()), QColor::fromRgb(static_cast<QRgb>(colour)), {}});
}

int SetPlotLabel(int panel, int control, int plot, const QString& label) {
    GraphWidget* graph = graphOf(panel, control);
    if (!graph) return -1;
    graph->setPlotLabel(plot, label);
    return 0;
}

}  // namespace runtime
