#pragma once

#include "support/stage.h"

namespace orlo {

class ToysRoom_CabinetScrollItem;
class ToysRoom_Toy;
class ToysRoom_Transport_Main;

/// A child in the toys room. It looks at the room's state but acts only by touches, at a child's
/// pace; each step answers whether it got where it meant to.
namespace ToysRoomPlayer {

/// The cabinet's shelf for that kind of toy.
ToysRoom_CabinetScrollItem* ShelfOf(const ToysRoom_Toy& toy);
/// The train, while it stands at its stop with its door open for a toy.
ToysRoom_Transport_Main* WaitingTrain();

/// Taps the star button until the box is full, stops the wheel, takes the prize and waits until
/// the gift has gone.
bool OpenABox(Stage& stage);
/// Scrolls the cabinet until the toy's shelf is in the window, then carries the toy onto it.
bool PutOnItsShelf(Stage& stage, ToysRoom_Toy& toy);
/// Lifts the toy and lets it fall where won toys appear, clear of the cabinet and the train.
bool PutOnTheFloor(Stage& stage, ToysRoom_Toy& toy);
/// Waits for the train's door to open, then drops the toy on its seat.
bool BoardTheTrain(Stage& stage, ToysRoom_Toy& toy);
/// Eats every candy in the room, a bite a tap.
bool EatTheCandies(Stage& stage);
/// Pulls the cabinet's column up by a finger, then flings it down.
void ScrollAndFling(Stage& stage);
/// Taps the back button, or the play button, once it may leave.
bool Leave(Stage& stage, bool byPlay);

}  // namespace ToysRoomPlayer
}  // namespace orlo
