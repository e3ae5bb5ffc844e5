#pragma once
// The hero's body state, shared by the power controller and the gameplay hub's copy of it: a giant
// moves by the heavy-body rules.
enum class CharacterState { None = 0, Giant = 1 };
