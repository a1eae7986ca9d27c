#pragma once

/// The order in which the runtime comes up. The remote fetch starts at once. Everything else waits for the privacy
/// policy, then a second, then a connection, then the first consent result, whatever that is.
namespace fb::monetization::MonetizationInitializeOnLoad {

/// Before the first scene.
void Activate();
/// After the first scene has woken. It calls `Initialize` if the configuration asks for that.
void OnGameInitialized();
void Initialize();

void VisitPrivacyPolicy();
void VisitPrivacyPolicyTerm();

} // namespace fb::monetization::MonetizationInitializeOnLoad
