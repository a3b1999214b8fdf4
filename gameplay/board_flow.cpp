#include "gameplay/board_flow.h"

#include "platform/game_object.h"
#include "platform/scene.h"

BoardFlow* BoardFlow::Find() {
    platform::GameObject* object = platform::FindObject(kObjectName);
    return object != nullptr ? object->GetComponent<BoardFlow>() : nullptr;
}
