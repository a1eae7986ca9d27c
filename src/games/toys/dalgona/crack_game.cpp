/*
 * Runs the round from one candy to the next. The shape number sits in GameManager, and
 * SetCurrentShapeAndSpwon reads it there, brings that candy in and starts the needle's drop. The
 * needle then reports nodes and stray dots, which go to the candy or count towards a break. A
 * finished, broken or replaced candy goes through endTracing, and the task handles let a new
 * choice cancel waits that belong to the old one.
 */
#include "games/toys/dalgona/crack_game.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/screen_change.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::dalgona {
namespace {

constexpr const char* introducedKey = "DalgonaIndi";
constexpr int brownDotsToBreak = 10;

void choose(int shape) {
    settings::setInt(chosenKey, shape);
    GameManager::Instance->CrackShapeIndux = shape;
}

} // namespace

void CrackGame::start() {
    GameManager::Instance->CrackShapeIndux = settings::getInt(chosenKey);
    if (!settings::has(introducedKey)) introduce();
    SetCurrentShapeAndSpwon();
    sendGameEvent(currentGameType(), "Start");
}

void CrackGame::onDisable() {
    sendGameEvent(currentGameType(), "End");
}

void CrackGame::introduce() {
    tween::anchoredMove(RectContent, {0, -14}, 0.75f).from(Vec2{-910, -14}).delay(0.5f).ease(Ease::Linear);
    Indicator->setActive(true);
    settings::setInt(introducedKey, 1);
}

void CrackGame::SetCurrentShapeAndSpwon() {
    const int shape = GameManager::Instance->CrackShapeIndux;
    // A number outside the list changes nothing: with six shapes, 6 brings no candy in.
    if (shape < 0 || shape >= std::ssize(shapes)) return;
    WrongCount = 0;
    objCurrentShape = instantiate(shapes[shape], Vec3{-11, 0, 0});
    CrackMainPice = objCurrentShape->require<dalgona::CrackMainPice>();
    tween::moveX(objCurrentShape, 0, 0.25f);
    // Stops both halves of an unfinished arrival, or the older one could unlock the needle too
    // early for this candy.
    arrival_.stop();
    needleDrop_.stop();
    arrival_ = run(boxActive(shape));
}

Routine CrackGame::boxActive(int shape) {
    // The slide takes 0.25 s, so the candy is at rest before the tip may work.
    co_await seconds(0.35f);
    ShapeDoneBoxOff = false;
    needleDrop_ = dragCrack->run(dragCrack->dropIn(shape));
    co_await needleDrop_;
}

void CrackGame::GenerateShape(int sahpeIndux) {
    // The new candy takes the old one's place with no scene load, where the press guard sees nothing: a quick second
    // tap on the shelf is part of this choice, not another one; the needle comes in well after the guard lets go.
    ui::renewScreen();
    SoundManager::Instance->PlayButtonClickSound();
    // A break still waiting would otherwise destroy the candy chosen here and bring in another.
    breaking_.stop();
    choose(sahpeIndux);
    IsFreeShape.at(sahpeIndux) = true;
    // Hidden first, which ends a finished candy's routine before it can bring another one in this frame.
    if (objCurrentShape) objCurrentShape->setActive(false).destroy();
    endTracing();
    SetCurrentShapeAndSpwon();
    sendGameEvent(currentGameType(), "Shape", sahpeIndux);
}

void CrackGame::GenerateNewShapeOnWin() {
    choose(kit::nextFree(IsFreeShape, GameManager::Instance->CrackShapeIndux));
    SetCurrentShapeAndSpwon();
}

void CrackGame::OnTriggerCaller(const std::string& MyTrans) {
    // A node wipes the count, so nine brown dots, a node and nine more leave the candy whole.
    WrongCount = 0;
    CrackMainPice->TriggerCount(Extentions::TryParseInt(MyTrans, 0));
}

void CrackGame::OnTriggerCallerWrong() {
    if (++WrongCount >= brownDotsToBreak) breaking_ = run(WrongAndDestroyAllPiece());
}

void CrackGame::ChapeDone() {
    GameUiController::Ins->TapPeekVibrate();
    endTracing();
}

void CrackGame::endTracing() {
    // Set along with the collider, since a drag turns the tip back on unless this flag is true.
    ShapeDoneBoxOff = true;
    pinBox->setEnabled(false);
    dragCrack->lock();
    for (const Ref<Object>& dot : ObjDotedSpown) dot->destroy();
    ObjDotedSpown.clear();
}

Routine CrackGame::WrongAndDestroyAllPiece() {
    endTracing();
    CrackMainPice->DestroyAndMoveAllFadeAll();
    SoundManager::Instance->PlayCrackWrongSound();
    GameUiController::Ins->TapCancelVibrate();
    kit::floatText(Vec3{0}, "Oops!", {.size = 130, .color = kit::coral.main});
    // The pieces get half a second before the candy goes. The next one comes 0.6 s later with the
    // same number, since nothing here changes it.
    co_await seconds(0.5f);
    CrackMainPice->Destroy();
    co_await seconds(0.3f);
    ShowAds();
    co_await seconds(0.3f);
    SetCurrentShapeAndSpwon();
}

void CrackGame::ShowAds() {
    GameManager::Instance->ShowInterStatialAds({.raw = "nextLevel", .placement = "DalgonaCandy"});
}

} // namespace fb::dalgona
