// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/Engine.h"

#include <tembusa/TlrEngine.h>

namespace rumbela {

namespace {

std::shared_ptr<tembusa::TlrEngine>& Current()
{
    // This function-local static is made on the first call. Holding the engine through a
    // shared_ptr lets a copy taken by EngineHandle outlive a replacement.
    static std::shared_ptr<tembusa::TlrEngine> engine;
    return engine;
}

} // namespace

tembusa::TlrEngine& Engine()
{
    return *EngineHandle();
}

std::shared_ptr<tembusa::TlrEngine> EngineHandle()
{
    if (!Current())
        Current() = std::make_shared<tembusa::TlrEngine>();
    return Current();
}

tembusa::TlrEngine& NewEngine()
{
    // The old engine goes first: it holds the dictionary connection open.
    Current().reset();
    return Engine();
}

tembusa::TlrEngine* CurrentEngine()
{
    return Current().get();
}

void SetEngine(std::shared_ptr<tembusa::TlrEngine> engine)
{
    // The assignment drops this holder's reference to the old engine. The old engine is destroyed
    // here unless another handle still holds it.
    Current() = std::move(engine);
}

bool HasEngine()
{
    return Current() != nullptr;
}

void ReleaseEngine()
{
    Current().reset();
}

} // namespace rumbela
