/*
 * Hands the room's component classes to the type registry in a single call, grouped by feature:
 * buttons and stars, the box, the gift with its wheel, the flash line, cabinet and toys, and the
 * train. A component that scene files are to name needs an entry in one of these lists.
 */
#include "toysroom/module.h"

#include "toysroom/box.h"
#include "toysroom/cabinet.h"
#include "toysroom/flash_line.h"
#include "toysroom/gift_popup.h"
#include "toysroom/star_button.h"
#include "toysroom/toys.h"
#include "toysroom/toys_room.h"
#include "toysroom/train.h"
#include "toysroom/wheel.h"

namespace orlo {

void RegisterToysRoom() {
  Types::Add<ToysRoom_General, ToysRoom_Buttons, ToysRoom_Buttons_Play, ToysRoom_Buttons_Skin,
             ToysRoom_Buttons_Star, ToysRoom_ButtonsController, ToysRoom_StarBox,
             ToysRoom_StarCollect>();
  Types::Add<ToysRoom_BoxController, ToysRoom_BoxStarController, ToysRoom_BoxStar>();
  Types::Add<PopUp_ToysRoom, ToysRoom_FortuneWhell_Button, ToysRoom_FortuneWhellController,
             ToysRoom_FortuneWhell_Ico, ToysRoom_FortuneWhell_WinIco, ToysRoom_FortuneWhell_Rays>();
  Types::Add<ToysRoom_FlashLine_Controller, ToysRoom_FlashLine_Flash>();
  // ToysRoom_ToyGeneral is the base that ToysRoom_Toy and ToysRoom_Candy name in their Describe,
  // and it is listed here ahead of both.
  Types::Add<ToysRoom_ToyGeneral, ToysRoom_CabinetItem, ToysRoom_CabinetController,
             ToysRoom_CabinetScrollController, ToysRoom_CabinetScrollItem,
             ToysRoom_CabinetScrollItemDoor, ToysRoom_CabinetScrollItem_ToyController,
             ToysRoom_ToyShadow>();
  Types::Add<ToysRoom_Toy, ToysRoom_ToyFall, ToysRoom_ToyAlpha, ToysRoom_Candy>();
  Types::Add<ToysRoom_Transport_Controller, ToysRoom_Transport_Main, ToysRoom_Transport_Main_Train,
             ToysRoom_Transport_Animation, ToysRoom_Transport_Animation_Train,
             ToysRoom_Transport_Train_Body, ToysRoom_Transport_Train_Stick,
             ToysRoom_Transport_Train_Door>();
}

}  // namespace orlo
