/*
 * Enters the framework's component types in the engine's type registry, group by group, and then
 * the value types that may stand inside any-typed values. It creates no component itself.
 */
#include "framework/module.h"

#include "framework/core/camera_fade.h"
#include "framework/core/curve_points.h"
#include "framework/core/key_serializer.h"
#include "framework/core/marked_to_destroy.h"
#include "framework/core/real_time.h"
#include "framework/core/scene_manager.h"
#include "framework/core/screen_fitting.h"
#include "framework/core/sorting_layer_change.h"
#include "framework/extras/block.h"
#include "framework/extras/block_mass_life.h"
#include "framework/extras/block_selector.h"
#include "framework/extras/block_special_property.h"
#include "framework/extras/debug_circle_range.h"
#include "framework/extras/fragment_spawner.h"
#include "framework/extras/line_samples.h"
#include "framework/input/buttons_main.h"
#include "framework/input/focus_container.h"
#include "framework/input/global_press_controller.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/touchable_item.h"
#include "framework/input/touchable_object_controller.h"
#include "framework/input/ui_scroll_bar_controller.h"
#include "framework/input/ui_scroll_controller.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/global_scheduler.h"
#include "framework/scheduling/interactions.h"
#include "framework/scheduling/master_caller_scheduler.h"
#include "framework/scheduling/parameter_receivers.h"
#include "framework/scheduling/paused_stage_panel.h"
#include "framework/scheduling/shade_schedulers.h"
#include "framework/scheduling/transform_schedulers.h"

namespace orlo {

// A scene file that names one of these types relies on this having run first, and a new component
// needs an entry in one of the lists as well as its include. The last call goes to a separate
// registry, `SerialTypes`, where every instantiation of a template counts as a type of its own:
// `AOTList<int>` does not cover `AOTList<float>`.
void RegisterFramework() {
  Types::Add<CameraFade, DestroyObjectOnStart, DestroyWhenTrackableDontExist, MarkedToDestroy,
             PersistentObject, Vesk::Core::SceneManager, Vesk::Core::SceneStringParameter>();
  Types::Add<CreateRoupe, IgnoreParticleTimeScale, ResizeCamera, ScreenSizeObject,
             SortingLayerChange>();
  // A watched object tested by `touchTestBy_objectSizeGetter` needs an `objectSizeGetter` on its
  // own node, else it has no hit area. `WatchTouchableObjects` is a plain record, not a component,
  // and so is not listed.
  Types::Add<ButtonsMain, GamesTouchableObject, objectSizeGetter, TouchableObjectController,
             touchableItem>();
  Types::Add<UIScrollBarController, UIScrollBarSlider, UIScrollController, UIScrollItem,
             UIScrollView>();
  Types::Add<FocusContainer, GlobalPressController, TabNavigatorFocusContainer, VeskUICamera>();
  Types::Add<ChangeSceneInteraction, ColorEffectInteraction, InteractionBehaviour, MuteInteraction,
             NextLevelByIndexInteraction, OrientationSetterInteraction, ParameterNameReceiver,
             PreviousLevelByIndexInteraction, QuitGameInteraction, RetryLevelInteraction,
             ScaleEffectInteraction, SceneChangerListView, SceneChangerWidget, ShowHideInteraction,
             ShowInteraction, URLInteraction>();
  Types::Add<Block, BlockGlass, BlockMassLife, BlockMaterial, BlockMetal, BlockStone, BlockWood,
             DebugCircleRange, Fragment, FragmentSpawner, PhysicsStabilizerScheduler>();
  Types::Add<Bezier, Lissajous>();
  Types::Add<BalloonProperty, BlockSelector, BlockSpecialProperty, RopesAttached, Rope2D,
             TackRope>();
  // A base may come after the type derived from it, as `TimeScheduler` does after
  // `FunctionCallerScheduler`. The latter describes just `m_clearFunctionWhenFinish` on top of its
  // base, so its function and parameters are not among its described fields;
  // `GlobalScheduler::CallFunction` sets them in code.
  Types::Add<AlphaScheduler, ColorScheduler, FunctionCallerScheduler, GlobalScheduler,
             MasterCallerScheduler, MovementScheduler, PausedStagePanel, RotationScheduler,
             ScaleScheduler, ScheduledContainer, TimeScheduler>();
  // What files may name inside the framework's any-typed values.
  SerialTypes::Add<AOTList<int>, AOTList<float>, AOTList<bool>, AOTList<std::string>,
                   AOTList<Value>, AOTDictionaryKV<std::string, Value>, KeySaveStruct>();
}

}  // namespace orlo
