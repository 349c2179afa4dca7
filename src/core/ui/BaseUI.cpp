/*
 * Gets or adds the object's UIPanel, then ties its four animation signals to the virtual hooks,
 * which subclasses override as needed.
 */
#include "core/ui/BaseUI.h"

namespace Reelmoor {

void BaseUI::OnAttached()
{
    uiPanel = Object().GetOrAdd<UIPanel>();
    Widget::OnAttached();
    uiPanel->onInAnimationStart.Add(this, &BaseUI::OnInAnimationStart);
    uiPanel->onInAnimationFinish.Add(this, &BaseUI::OnInAnimationFinish);
    uiPanel->onOutAnimationStart.Add(this, &BaseUI::OnOutAnimationStart);
    uiPanel->onOutAnimationFinish.Add(this, &BaseUI::OnOutAnimationFinish);
}

} // namespace Reelmoor
