	.file	"main.cpp"
	.text
	.section	.text._ZNKSt5ctypeIcE8do_widenEc,"axG",@progbits,_ZNKSt5ctypeIcE8do_widenEc,comdat
	.align 2
	.p2align 4
	.weak	_ZNKSt5ctypeIcE8do_widenEc
	.type	_ZNKSt5ctypeIcE8do_widenEc, @function
_ZNKSt5ctypeIcE8do_widenEc:
.LFB1528:
	.cfi_startproc
	movl	%esi, %eax
	ret
	.cfi_endproc
.LFE1528:
	.size	_ZNKSt5ctypeIcE8do_widenEc, .-_ZNKSt5ctypeIcE8do_widenEc
	.text
	.p2align 4
	.type	_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E9_M_invokeERKSt9_Any_dataOS1_, @function
_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E9_M_invokeERKSt9_Any_dataOS1_:
.LFB5505:
	.cfi_startproc
	movq	(%rsi), %rdi
	jmp	getenv@PLT
	.cfi_endproc
.LFE5505:
	.size	_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E9_M_invokeERKSt9_Any_dataOS1_, .-_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E9_M_invokeERKSt9_Any_dataOS1_
	.p2align 4
	.type	_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E10_M_managerERSt9_Any_dataRKS9_St18_Manager_operation, @function
_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E10_M_managerERSt9_Any_dataRKS9_St18_Manager_operation:
.LFB5509:
	.cfi_startproc
	testl	%edx, %edx
	je	.L5
	cmpl	$1, %edx
	jne	.L7
	movq	%rsi, (%rdi)
.L7:
	xorl	%eax, %eax
	ret
	.p2align 4,,10
	.p2align 3
.L5:
	leaq	_ZTIZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_(%rip), %rax
	movq	%rax, (%rdi)
	xorl	%eax, %eax
	ret
	.cfi_endproc
.LFE5509:
	.size	_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E10_M_managerERSt9_Any_dataRKS9_St18_Manager_operation, .-_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E10_M_managerERSt9_Any_dataRKS9_St18_Manager_operation
	.section	.text._ZNSt14_Function_baseD2Ev,"axG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt14_Function_baseD2Ev
	.type	_ZNSt14_Function_baseD2Ev, @function
_ZNSt14_Function_baseD2Ev:
.LFB4343:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA4343
	movq	16(%rdi), %rax
	testq	%rax, %rax
	je	.L14
	subq	$8, %rsp
	.cfi_def_cfa_offset 16
	movl	$3, %edx
	movq	%rdi, %rsi
	call	*%rax
	addq	$8, %rsp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L14:
	ret
	.cfi_endproc
.LFE4343:
	.globl	__gxx_personality_v0
	.section	.gcc_except_table._ZNSt14_Function_baseD2Ev,"aG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
.LLSDA4343:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE4343-.LLSDACSB4343
.LLSDACSB4343:
.LLSDACSE4343:
	.section	.text._ZNSt14_Function_baseD2Ev,"axG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
	.size	_ZNSt14_Function_baseD2Ev, .-_ZNSt14_Function_baseD2Ev
	.weak	_ZNSt14_Function_baseD1Ev
	.set	_ZNSt14_Function_baseD1Ev,_ZNSt14_Function_baseD2Ev
	.section	.text._ZN8platform8SettingsD2Ev,"axG",@progbits,_ZN8platform8SettingsD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN8platform8SettingsD2Ev
	.type	_ZN8platform8SettingsD2Ev, @function
_ZN8platform8SettingsD2Ev:
.LFB4932:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	376(%rdi), %rdi
	leaq	392(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L18
	movq	392(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L18:
	movq	344(%rbp), %rdi
	leaq	360(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L19
	movq	360(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L19:
	movq	312(%rbp), %rdi
	leaq	328(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L20
	movq	328(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L20:
	movq	272(%rbp), %rdi
	leaq	288(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L21
	movq	288(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L21:
	movq	240(%rbp), %rdi
	leaq	256(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L22
	movq	256(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L22:
	movq	200(%rbp), %rdi
	leaq	216(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L23
	movq	216(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L23:
	movq	168(%rbp), %rdi
	leaq	184(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L24
	movq	184(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L24:
	movq	136(%rbp), %rdi
	leaq	152(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L25
	movq	152(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L25:
	movq	104(%rbp), %rdi
	leaq	120(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L26
	movq	120(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L26:
	movq	72(%rbp), %rdi
	leaq	88(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L27
	movq	88(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L27:
	movq	56(%rbp), %r12
	movq	48(%rbp), %rbx
	cmpq	%rbx, %r12
	je	.L28
	.p2align 4,,10
	.p2align 3
.L30:
	movq	8(%rbx), %rdi
	leaq	24(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L29
	movq	24(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L29:
	addq	$40, %rbx
	cmpq	%rbx, %r12
	jne	.L30
	movq	48(%rbp), %rbx
.L28:
	testq	%rbx, %rbx
	je	.L31
	movq	64(%rbp), %rsi
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	call	_ZdlPvm@PLT
.L31:
	movq	16(%rbp), %rdi
	leaq	32(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L17
	movq	32(%rbp), %rsi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	addq	$1, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L17:
	.cfi_restore_state
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE4932:
	.size	_ZN8platform8SettingsD2Ev, .-_ZN8platform8SettingsD2Ev
	.weak	_ZN8platform8SettingsD1Ev
	.set	_ZN8platform8SettingsD1Ev,_ZN8platform8SettingsD2Ev
	.section	.text._ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev,"axG",@progbits,_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev
	.type	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev, @function
_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev:
.LFB5332:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	8(%rdi), %rbp
	movq	(%rdi), %rbx
	cmpq	%rbx, %rbp
	je	.L39
	.p2align 4,,10
	.p2align 3
.L41:
	movq	(%rbx), %rdi
	leaq	16(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L40
	movq	16(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L40:
	addq	$32, %rbx
	cmpq	%rbx, %rbp
	jne	.L41
	movq	(%r12), %rbx
.L39:
	testq	%rbx, %rbx
	je	.L38
	movq	16(%r12), %rsi
	movq	%rbx, %rdi
	subq	%rbx, %rsi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L38:
	.cfi_restore_state
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE5332:
	.size	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev, .-_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev
	.weak	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev
	.set	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev,_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED2Ev
	.section	.rodata._ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_.str1.8,"aMS",@progbits,1
	.align 8
.LC0:
	.string	"basic_string: construction from null is not valid"
	.section	.text._ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_,"axG",@progbits,_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_,comdat
	.p2align 4
	.weak	_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_
	.type	_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_, @function
_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_:
.LFB5739:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5739
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$40, %rsp
	.cfi_def_cfa_offset 96
	movq	%rdx, 8(%rsp)
	cmpq	%rsi, %rdi
	je	.L58
	leaq	24(%rsp), %rax
	movq	%rdi, %r12
	movq	%rsi, %r14
	movq	%rdx, %rbx
	movq	%rax, (%rsp)
	jmp	.L53
	.p2align 4,,10
	.p2align 3
.L48:
	cmpq	$1, %rax
	jne	.L50
	movzbl	0(%r13), %edx
	movb	%dl, 16(%rbx)
.L51:
	addq	$8, %r12
	movq	%rax, 8(%rbx)
	addq	$32, %rbx
	movb	$0, (%r15,%rax)
	cmpq	%r12, %r14
	je	.L45
.L53:
	movq	(%r12), %r13
	leaq	16(%rbx), %r15
	movq	%r15, (%rbx)
	testq	%r13, %r13
	je	.L66
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, 24(%rsp)
	movq	%rax, %rbp
	cmpq	$15, %rax
	jbe	.L48
	movq	(%rsp), %rsi
	xorl	%edx, %edx
	movq	%rbx, %rdi
.LEHB0:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, (%rbx)
	movq	%rax, %r15
	movq	24(%rsp), %rax
	movq	%rax, 16(%rbx)
.L49:
	movq	%r15, %rdi
	movq	%rbp, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	24(%rsp), %rax
	movq	(%rbx), %r15
	jmp	.L51
	.p2align 4,,10
	.p2align 3
.L50:
	testq	%rax, %rax
	je	.L51
	jmp	.L49
	.p2align 4,,10
	.p2align 3
.L58:
	movq	8(%rsp), %rbx
.L45:
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
.L66:
	.cfi_restore_state
	leaq	.LC0(%rip), %rdi
	call	_ZSt19__throw_logic_errorPKc@PLT
.LEHE0:
.L59:
	movq	%rax, %rdi
.L54:
	call	__cxa_begin_catch@PLT
.L55:
	cmpq	%rbx, 8(%rsp)
	je	.L67
	movq	8(%rsp), %r14
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%r14, %rax
	addq	$32, %rax
	movq	%rax, 8(%rsp)
	jmp	.L55
.L67:
.LEHB1:
	call	__cxa_rethrow@PLT
.LEHE1:
.L60:
	movq	%rax, %rbx
.L57:
	call	__cxa_end_catch@PLT
	movq	%rbx, %rdi
.LEHB2:
	call	_Unwind_Resume@PLT
.LEHE2:
	.cfi_endproc
.LFE5739:
	.section	.gcc_except_table._ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_,"aG",@progbits,_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_,comdat
	.align 4
.LLSDA5739:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT5739-.LLSDATTD5739
.LLSDATTD5739:
	.byte	0x1
	.uleb128 .LLSDACSE5739-.LLSDACSB5739
.LLSDACSB5739:
	.uleb128 .LEHB0-.LFB5739
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L59-.LFB5739
	.uleb128 0x1
	.uleb128 .LEHB1-.LFB5739
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L60-.LFB5739
	.uleb128 0
	.uleb128 .LEHB2-.LFB5739
	.uleb128 .LEHE2-.LEHB2
	.uleb128 0
	.uleb128 0
.LLSDACSE5739:
	.byte	0x1
	.byte	0
	.align 4
	.long	0

.LLSDATT5739:
	.section	.text._ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_,"axG",@progbits,_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_,comdat
	.size	_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_, .-_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_
	.section	.rodata.str1.8,"aMS",@progbits,1
	.align 8
.LC1:
	.string	"cannot create std::vector larger than max_size()"
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC2:
	.string	"halvoria: "
	.section	.text.unlikely,"ax",@progbits
.LCOLDB3:
	.text
.LHOTB3:
	.p2align 4
	.type	_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0, @function
_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0:
.LFB5782:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5782
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	movslq	%edi, %rdi
	pxor	%xmm0, %xmm0
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	salq	$3, %rdi
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	leaq	(%rsi,%rdi), %r12
	subq	$8, %rdi
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	movq	%rdi, %rax
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	movq	%rdx, %rbx
	sarq	$3, %rax
	movabsq	$2305843009213693944, %rdx
	subq	$528, %rsp
	.cfi_def_cfa_offset 576
	movq	$0, 16(%rsp)
	movaps	%xmm0, (%rsp)
	cmpq	%rdi, %rdx
	jb	.L99
	movq	%rax, %r13
	leaq	8(%rsi), %rbp
	salq	$5, %r13
	testq	%rax, %rax
	je	.L85
	movq	%r13, %rdi
.LEHB3:
	call	_Znwm@PLT
	movq	%rax, %rdx
.L70:
	addq	%rdx, %r13
	movq	%r12, %rsi
	movq	%rbp, %rdi
	movq	%rdx, (%rsp)
	movq	%r13, 16(%rsp)
	call	_ZSt16__do_uninit_copyIPPcPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEET0_T_SA_S9_
.LEHE3:
	pxor	%xmm0, %xmm0
	movq	%rax, 8(%rsp)
	leaq	32(%rsp), %rbp
	movq	%rsp, %r14
	movaps	%xmm0, 32(%rsp)
	leaq	64(%rsp), %rdi
	movq	%rbp, %rdx
	movq	%r14, %rsi
	leaq	_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E9_M_invokeERKSt9_Any_dataOS1_(%rip), %rax
	leaq	_ZNSt17_Function_handlerIFPKcS1_EZN12_GLOBAL__N_112readSettingsEiPPcRiEUlS1_E_E10_M_managerERSt9_Any_dataRKS9_St18_Manager_operation(%rip), %rcx
	movq	%rcx, %xmm0
	movq	%rax, %xmm1
	punpcklqdq	%xmm1, %xmm0
	movaps	%xmm0, 48(%rsp)
.LEHB4:
	call	_ZN8platform13parseSettingsERKSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS6_EERKSt8functionIFPKcSD_EE@PLT
.LEHE4:
	movq	%rbp, %rdi
	call	_ZNSt14_Function_baseD2Ev
	movzbl	64(%rsp), %r13d
	testb	%r13b, %r13b
	je	.L100
	cmpb	$0, 512(%rsp)
	leaq	104(%rsp), %r12
	jne	.L101
	movq	%r12, %rdi
.LEHB5:
	call	_ZN8platform11setSettingsERKNS_8SettingsE@PLT
.L80:
	movq	%r12, %rdi
	call	_ZN8platform8SettingsD1Ev
	leaq	72(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%r14, %rdi
	call	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev
	addq	$528, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	movl	%r13d, %eax
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
.L101:
	.cfi_restore_state
	movq	%rbp, %rdi
	call	_ZN8platform12settingsHelpB5cxx11Ev@PLT
.LEHE5:
	movq	40(%rsp), %rdx
	movq	32(%rsp), %rsi
	leaq	_ZSt4cout(%rip), %rdi
.LEHB6:
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
.LEHE6:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	xorl	%eax, %eax
.L78:
	movl	%eax, (%rbx)
	xorl	%r13d, %r13d
	leaq	104(%rsp), %r12
	jmp	.L80
.L85:
	xorl	%edx, %edx
	jmp	.L70
.L100:
	leaq	.LC2(%rip), %rsi
	leaq	_ZSt4cerr(%rip), %rdi
	leaq	104(%rsp), %r12
.LEHB7:
	call	_ZStlsISt11char_traitsIcEERSt13basic_ostreamIcT_ES5_PKc@PLT
	movq	80(%rsp), %rdx
	movq	72(%rsp), %rsi
	movq	%rax, %rdi
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	%rax, %rbp
	movq	(%rax), %rax
	movq	-24(%rax), %rax
	movq	240(%rbp,%rax), %r13
	testq	%r13, %r13
	je	.L102
	cmpb	$0, 56(%r13)
	je	.L76
	movsbl	67(%r13), %esi
.L77:
	movq	%rbp, %rdi
	leaq	104(%rsp), %r12
	call	_ZNSo3putEc@PLT
	movq	%rax, %rdi
	call	_ZNSo5flushEv@PLT
	movl	$2, %eax
	jmp	.L78
.L76:
	movq	%r13, %rdi
	leaq	104(%rsp), %r12
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	0(%r13), %rax
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movl	$10, %esi
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L77
	movl	$10, %esi
	movq	%r13, %rdi
	call	*%rax
.LEHE7:
	movsbl	%al, %esi
	jmp	.L77
.L99:
	leaq	.LC1(%rip), %rdi
.LEHB8:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE8:
.L102:
.LEHB9:
	call	_ZSt16__throw_bad_castv@PLT
.LEHE9:
.L89:
	movq	%rax, %rbx
	jmp	.L83
.L91:
	movq	%rax, %rbx
	jmp	.L72
.L88:
	movq	%rax, %rbx
	jmp	.L84
.L90:
	movq	%rax, %rbx
	jmp	.L81
	.section	.gcc_except_table,"a",@progbits
.LLSDA5782:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5782-.LLSDACSB5782
.LLSDACSB5782:
	.uleb128 .LEHB3-.LFB5782
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L91-.LFB5782
	.uleb128 0
	.uleb128 .LEHB4-.LFB5782
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L90-.LFB5782
	.uleb128 0
	.uleb128 .LEHB5-.LFB5782
	.uleb128 .LEHE5-.LEHB5
	.uleb128 .L88-.LFB5782
	.uleb128 0
	.uleb128 .LEHB6-.LFB5782
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L89-.LFB5782
	.uleb128 0
	.uleb128 .LEHB7-.LFB5782
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L88-.LFB5782
	.uleb128 0
	.uleb128 .LEHB8-.LFB5782
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L91-.LFB5782
	.uleb128 0
	.uleb128 .LEHB9-.LFB5782
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L88-.LFB5782
	.uleb128 0
.LLSDACSE5782:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5782
	.type	_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0.cold, @function
_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0.cold:
.LFSB5782:
.L83:
	.cfi_def_cfa_offset 576
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	movq	%rbp, %rdi
	leaq	104(%rsp), %r12
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L84:
	movq	%r12, %rdi
	call	_ZN8platform8SettingsD1Ev
	leaq	72(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L82:
	movq	%r14, %rdi
	call	_ZNSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS5_EED1Ev
	movq	%rbx, %rdi
.LEHB10:
	call	_Unwind_Resume@PLT
.L72:
	movq	(%rsp), %rdi
	movq	16(%rsp), %rsi
	subq	%rdi, %rsi
	testq	%rdi, %rdi
	je	.L73
	call	_ZdlPvm@PLT
.L73:
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE10:
.L81:
	movq	%rbp, %rdi
	call	_ZNSt14_Function_baseD2Ev
	jmp	.L82
	.cfi_endproc
.LFE5782:
	.section	.gcc_except_table
.LLSDAC5782:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5782-.LLSDACSBC5782
.LLSDACSBC5782:
	.uleb128 .LEHB10-.LCOLDB3
	.uleb128 .LEHE10-.LEHB10
	.uleb128 0
	.uleb128 0
.LLSDACSEC5782:
	.section	.text.unlikely
	.text
	.size	_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0, .-_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0
	.section	.text.unlikely
	.size	_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0.cold, .-_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0.cold
.LCOLDE3:
	.text
.LHOTE3:
	.section	.text.unlikely
.LCOLDB4:
	.section	.text.startup,"ax",@progbits
.LHOTB4:
	.p2align 4
	.globl	main
	.type	main, @function
main:
.LFB4936:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA4936
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$24, %rsp
	.cfi_def_cfa_offset 48
	leaq	12(%rsp), %rdx
	movl	$0, 12(%rsp)
.LEHB11:
	call	_ZN12_GLOBAL__N_112readSettingsEiPPcRi.constprop.0
	testb	%al, %al
	jne	.L104
	movl	12(%rsp), %eax
.L103:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L104:
	.cfi_restore_state
	movl	$1, %ecx
	movl	$320, %edx
	movl	$480, %esi
	movb	$1, _ZZ4mainE6window(%rip)
	leaq	_ZZ4mainE6window(%rip), %rdi
	call	_ZN2tk17setupOpenGLWindowEPNS_9AppWindowEiii@PLT
	movl	$1096, %edi
	call	_Znwm@PLT
.LEHE11:
	movq	%rax, %rdi
	movq	%rax, %rbx
.LEHB12:
	call	_ZN8halvoriaC1Ev@PLT
.LEHE12:
	movq	%rbx, %rdi
.LEHB13:
	call	_ZN2tk6runAppEPNS_7BaseAppE@PLT
.LEHE13:
	xorl	%eax, %eax
	jmp	.L103
.L107:
	movq	%rax, %rbp
	jmp	.L106
	.section	.gcc_except_table
.LLSDA4936:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE4936-.LLSDACSB4936
.LLSDACSB4936:
	.uleb128 .LEHB11-.LFB4936
	.uleb128 .LEHE11-.LEHB11
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB12-.LFB4936
	.uleb128 .LEHE12-.LEHB12
	.uleb128 .L107-.LFB4936
	.uleb128 0
	.uleb128 .LEHB13-.LFB4936
	.uleb128 .LEHE13-.LEHB13
	.uleb128 0
	.uleb128 0
.LLSDACSE4936:
	.section	.text.startup
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC4936
	.type	main.cold, @function
main.cold:
.LFSB4936:
.L106:
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbx, %rdi
	movl	$1096, %esi
	call	_ZdlPvm@PLT
	movq	%rbp, %rdi
.LEHB14:
	call	_Unwind_Resume@PLT
.LEHE14:
	.cfi_endproc
.LFE4936:
	.section	.gcc_except_table
.LLSDAC4936:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC4936-.LLSDACSBC4936
.LLSDACSBC4936:
	.uleb128 .LEHB14-.LCOLDB4
	.uleb128 .LEHE14-.LEHB14
	.uleb128 0
	.uleb128 0
.LLSDACSEC4936:
	.section	.text.unlikely
	.section	.text.startup
	.size	main, .-main
	.section	.text.unlikely
	.size	main.cold, .-main.cold
.LCOLDE4:
	.section	.text.startup
.LHOTE4:
	.p2align 4
	.type	_GLOBAL__sub_I_main, @function
_GLOBAL__sub_I_main:
.LFB5773:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE5773:
	.size	_GLOBAL__sub_I_main, .-_GLOBAL__sub_I_main
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I_main
	.section	.data.rel.ro,"aw"
	.align 8
	.type	_ZTIZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_, @object
	.size	_ZTIZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_, 16
_ZTIZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_
	.section	.rodata
	.align 32
	.type	_ZTSZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_, @object
	.size	_ZTSZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_, 47
_ZTSZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_:
	.string	"*ZN12_GLOBAL__N_112readSettingsEiPPcRiEUlPKcE_"
	.data
	.align 8
	.type	_ZZ4mainE6window, @object
	.size	_ZZ4mainE6window, 12
_ZZ4mainE6window:
	.byte	0
	.zero	3
	.long	0
	.long	1
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
