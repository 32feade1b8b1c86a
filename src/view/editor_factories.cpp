/*
 * Each function returns a lambda that captures nothing, so no control exists until the factory is
 * called with its parent.
 */
#include "view/editor_factories.h"

#include "control_loader.h"

namespace zkr {

ControlArray::Factory captionEditorFactory()
{
    return [](QWidget *parent) { return ControlLoader::create(QStringLiteral("prj_Ovalin.Ovalin"), parent); };
}

ControlArray::Factory probabilityEditorFactory()
{
    return [](QWidget *parent) { return ControlLoader::create(QStringLiteral("Framil.Edgeline"), parent); };
}

}  // namespace zkr
