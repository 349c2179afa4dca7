/*
 * Keeps a non-owning pointer to the link that connected last, with a default link to answer when
 * there is none.
 */
#include "data/SceneLink.h"

namespace Reelmoor {

namespace {

SceneLink* connected = nullptr;

} // namespace

SceneLink::~SceneLink()
{
    // A link that has connected since stays current.
    if (connected == this)
        connected = nullptr;
}

SceneLink& SceneLink::Current()
{
    static SceneLink noScene;
    return connected ? *connected : noScene;
}

void SceneLink::Connect()
{
    connected = this;
}

} // namespace Reelmoor
